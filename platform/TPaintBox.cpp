#include "TPaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TCanvas canvas(&painter);
    FCanvas = &canvas;
    FClip = event->rect();
    Paint();
    FCanvas = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ToShiftState(event->modifiers(), event->buttons(), true), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseMove(ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    MouseUp(button, ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}
