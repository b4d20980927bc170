#pragma once

#include "TMovieAction.h"
#include "TMovieLayer.h"
#include "TMovieTextStyle.h"
#include "TMovieTimeline.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

// A symbol of the movie's library: artwork, a text field, a button or a clip.
class TMovieSymbol {
public:
    enum Kind { Art, Text, Button, Clip };
    enum Look { Up, Over, Down, Hit };

    QString Name;
    Kind Type = Art;
    QPointF Origin;

    // Art: the SVG file and element; Bounds in the symbol's own space (empty when the
    // element does not exist, which then draws nothing).
    QString File, Element;
    QRectF Bounds;

    TMovieTextStyle TextStyle;

    // Button: each look is a list of parts, given as one-key layers.
    std::array<std::vector<TMovieLayer>, 4> Looks;
    TMovieActions Press, Release, RollOver;

    TMovieTimeline Timeline;

    bool HasArtwork() const { return Type == Art && !Bounds.isEmpty(); }
};
