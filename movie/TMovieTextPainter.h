#pragma once

#include "TMovieTextStyle.h"

#include <QString>

class QPainter;

// Draws a text field's text in the field's own space (its box at 0, 0), clipped to the box.
class TMovieTextPainter {
public:
    static void Draw(QPainter& painter, const TMovieTextStyle& style, const QString& text);
};
