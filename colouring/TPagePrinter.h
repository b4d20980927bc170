#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPrinter;

// Prints a coloured page on one landscape sheet, as large as fits inside the
// margin, centred, its aspect kept. Outlines stay sharp: the picture is first
// enlarged by a whole factor with every pixel repeated, and the printer is
// told to draw it without smoothing.
class TPagePrinter {
public:
    static constexpr double MarginMillimetres = 10;
    // The enlarged picture aims at this many pixels per inch on paper, at most
    // MaxSide pixels on its longer side.
    static constexpr int TargetDpi = 300;
    static constexpr int MaxSide = 4800;

    struct TResult {
        bool Ok = false;
        QString Error;
    };

    // The system's default printer; no printer is an error, never a dialog.
    static TResult PrintOnDefault(const QImage& picture);
    // Any printer the caller set up (a PDF file in tests).
    static TResult Print(const QImage& picture, QPrinter& printer);

    // Where a picture of `picture` pixels lies inside `area`: the largest
    // rectangle of its aspect that fits, centred (an empty one for an empty
    // picture or area).
    static QRect Fit(QSize picture, QRect area);
    // The whole factor by which a picture is enlarged before printing when it
    // is `printed` device pixels wide on a device of `dpi`.
    static int Enlargement(QSize picture, int printedWidth, int dpi);
};
