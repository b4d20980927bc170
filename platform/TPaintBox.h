#pragma once

#include "ControlTypes.h"
#include "TCanvas.h"

#include <QRect>
#include <QWidget>

// A control that paints itself through an overridable Paint and takes mouse
// input through overridable handlers. Canvas() is valid only inside Paint.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    void Invalidate() { update(); }
    QPoint ClientToScreen(QPoint p) const { return mapToGlobal(p); }

protected:
    virtual void Paint() {}
    virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void MouseMove(TShiftState, int, int) {}
    virtual void MouseUp(TMouseButton, TShiftState, int, int) {}

    TCanvas& Canvas() { return *FCanvas; }
    QRect ClipRect() const { return FClip; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TCanvas* FCanvas = nullptr;
    QRect FClip;
};
