/*
 * Shows a bitmap that is drawn through a TCanvas and turns mouse presses into bitmap coordinates.
 * Canvas makes the bitmap and its canvas together on first use, and the canvas calls update when
 * it reports a change. Until then paintEvent draws just the window colour.
 */
#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "TApplication.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TImage::BitmapSize() const {
    const double dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    return {qMax(1, qRound(width() * dpr)), qMax(1, qRound(height() * dpr))};
}

TCanvas& TImage::Canvas() {
    if (!FCanvas) {
        FBitmap = QImage(BitmapSize(), QImage::Format_RGB888);
        FBitmap.fill(Qt::white);
        FCanvas = std::make_unique<TCanvas>(&FBitmap, [this] { update(); });
    }
    return *FCanvas;
}

void TImage::ResizeBitmap() {
    // Makes sure the canvas exists; it was given the address of FBitmap, so the new image is
    // assigned into that same member.
    Canvas();
    FBitmap = QImage(BitmapSize(), QImage::Format_RGB888);
    FBitmap.fill(Qt::white);
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().window());
    if (FBitmap.isNull()) return;
    // The bitmap holds the control's device pixels: shown 1:1, never scaled up.
    const double dpr = devicePixelRatioF();
    if (dpr != 1) p.scale(1 / dpr, 1 / dpr);
    p.drawImage(0, 0, FBitmap);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, true);
}

void TImage::Press(QMouseEvent* event, bool isDouble) {
    TMouseButton button;
    if (!OnMouseDown || !ToMouseButton(event->button(), button)) return;
    const double dpr = devicePixelRatioF();
    // Rounds down to the pixel under the pointer: x 10.5 at ratio 1.5 is 15.75, pixel 15. Unlike a
    // plain cast, floor also takes -0.5 to -1, outside the bitmap.
    const QPoint p(int(std::floor(event->position().x() * dpr)),
                   int(std::floor(event->position().y() * dpr)));
    const TShiftState shift = ToShiftState(event->modifiers(), event->buttons(), isDouble);
    // An event boundary: an error raised by the handler is shown here.
    TApplication::Instance().Guard([&] { OnMouseDown(button, shift, p.x(), p.y()); });
}
