#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>

#include "TApplication.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
    if (!FCanvas) {
        FBitmap = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB888);
        FBitmap.fill(Qt::white);
        FCanvas = std::make_unique<TCanvas>(&FBitmap, [this] { update(); });
    }
    return *FCanvas;
}

void TImage::ResizeBitmap() {
    Canvas();
    FBitmap = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB888);
    FBitmap.fill(Qt::white);
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().window());
    if (!FBitmap.isNull()) p.drawImage(0, 0, FBitmap);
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
    const QPoint p = event->position().toPoint();
    const TShiftState shift = ToShiftState(event->modifiers(), event->buttons(), isDouble);
    // An event boundary: an error raised by the handler is shown here.
    TApplication::Instance().Guard([&] { OnMouseDown(button, shift, p.x(), p.y()); });
}
