#pragma once

#include "TMovieColor.h"
#include "TMovieTextStyle.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTransform>

// Everything needed to draw one raster, copied out of the movie, so that it can be drawn on
// any thread (art only: text needs the GUI thread's fonts).
class TMovieRasterJob {
public:
    QByteArray Key;
    bool IsText = false;
    bool GuiOnly = false; // text, or SVG with text: fonts belong to the GUI thread
    QByteArray Svg;       // the SVG file's bytes
    quint64 SvgSerial = 0;
    QString Element;
    TMovieTextStyle Style;
    QString Text;
    QSize Size;
    QTransform ToImage;
    TMovieColor Color;

    bool Valid() const { return !Size.isEmpty(); }
    // Null when the image cannot be made (too large for memory).
    QImage Run() const;
    static void Recolour(const QImage& from, QImage& to, const TMovieColor& color);
};
