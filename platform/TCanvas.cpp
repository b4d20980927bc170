/*
 * Draws shapes with the current Brush and Pen through WithPainter, which picks the target: a
 * painter supplied by the caller, or a temporary one on the bitmap. The change callback runs just
 * for the bitmap.
 */
#include "TCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

TCanvas::TCanvas(QImage* bitmap, std::function<void()> onChange)
    : FBitmap(bitmap), FOnChange(std::move(onChange)) {}

TCanvas::TCanvas(QPainter* painter) : FPainter(painter) {}

void TCanvas::Changed() const {
    if (FOnChange) FOnChange();
}

template <class Draw> void TCanvas::WithPainter(Draw draw) {
    if (FPainter) {
        // The painter belongs to the caller, so its pen, brush and hints are put back after
        // drawing.
        FPainter->save();
        FPainter->setRenderHint(QPainter::Antialiasing, false);
        draw(*FPainter);
        FPainter->restore();
        return;
    }
    if (!FBitmap || FBitmap->isNull()) return;
    QPainter p(FBitmap);
    draw(p);
    // Painting ends before the callback, so that it finds the bitmap finished and free.
    p.end();
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    WithPainter([&](QPainter& p) {
        p.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(Brush.Color));
        QPen pen(ToQColor(Pen.Color));
        pen.setWidth(Pen.Width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The outline lies inside the rectangle, as the filled area does.
        const int inset = Pen.Width / 2;
        // Qt's outline reaches one pixel past the given size, hence the - 1: a 10 pixel side with
        // pen width 3 starts at 1 with size 7 and covers 0 to 9.
        p.drawRect(x1 + inset, y1 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset);
    });
}

void TCanvas::Polygon(const QPoint* points, int count) {
    if (count < 2) return;
    WithPainter([&](QPainter& p) {
        QPen pen(ToQColor(Pen.Color));
        pen.setWidth(Pen.Width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(ToQColor(Brush.Color));
        p.drawPolygon(points, count);
    });
}
