/*
 * Turns Qt's paint and mouse events into calls of the overridable handlers, each run inside
 * Boundary. Painting lends the handler a canvas and the clip rectangle for the length of one
 * event. Mouse positions are rounded to whole widget coordinates, and buttons that ToMouseButton
 * does not accept are dropped.
 */
#include "TPaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "TApplication.h"

namespace {

// Every handler is an event boundary: an error raised in it is shown here, so
// it never unwinds through the toolkit.
template <class F> void Boundary(F&& work) {
    TApplication::Instance().Guard(work);
}

} // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events just while a button is held.
    setMouseTracking(true);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TCanvas canvas(&painter);
    FCanvas = &canvas;
    FClip = event->rect();
    Boundary([this] { Paint(); });
    // The canvas lives on this stack frame, so the pointer must not outlast it; Boundary keeps
    // errors in, so this line is reached even when Paint raises one.
    FCanvas = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    Boundary([&] {
        MouseDown(button, ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
    });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    Boundary([&] {
        // Qt sends this event in place of the second press, so it goes to MouseDown too, with the
        // double-click flag set.
        MouseDown(button, ToShiftState(event->modifiers(), event->buttons(), true), p.x(), p.y());
    });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Boundary([&] { MouseMove(ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    Boundary(
        [&] { MouseUp(button, ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y()); });
}
