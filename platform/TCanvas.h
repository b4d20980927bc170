#pragma once

#include "TColor.h"

#include <QPoint>
#include <functional>

class QImage;
class QPainter;

// Drawing with the platform's brush and pen, on either a bitmap (an image
// control's picture) or a painter that is open during a paint event.
class TCanvas {
public:
    struct TBrush {
        TColor Color = 0xFFFFFF;
    };
    struct TPen {
        TColor Color = 0x000000;
        int Width = 1;
    };

    explicit TCanvas(QImage* bitmap, std::function<void()> onChange = {});
    explicit TCanvas(QPainter* painter);

    TBrush Brush;
    TPen Pen;

    // Fills and outlines the rectangle; the right and bottom edges are excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    // A closed outline through the points, filled with the brush.
    void Polygon(const QPoint* points, int count);

    QImage* Bitmap() const { return FBitmap; }
    // Called after drawing on a bitmap so its control repaints.
    void Changed() const;

private:
    template <class Draw> void WithPainter(Draw draw);

    QImage* FBitmap = nullptr;
    QPainter* FPainter = nullptr;
    std::function<void()> FOnChange;
};
