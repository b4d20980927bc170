#pragma once

#include "ControlTypes.h"
#include "TCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

// An image control owning a 24-bit bitmap, shown unscaled at its top left.
// The bitmap is made at the control's size in device pixels the first time the canvas is
// used (twice the width and height on a screen of device pixel ratio 2), and the mouse
// handler gets the bitmap's pixel under the pointer.
class TImage : public QWidget {
public:
    using TMouseEvent = std::function<void(TMouseButton, TShiftState, int x, int y)>;

    explicit TImage(QWidget* parent = nullptr);

    TCanvas& Canvas();
    const QImage& Bitmap() const { return FBitmap; }
    bool HasBitmap() const { return !FBitmap.isNull(); }
    void Repaint() { repaint(); }
    // A white bitmap at the control's size now, for a control that was given a new size; the
    // canvas keeps its brush and pen.
    void ResizeBitmap();
    // The control's size in device pixels.
    QSize BitmapSize() const;

    TMouseEvent OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, bool isDouble);

    QImage FBitmap;
    std::unique_ptr<TCanvas> FCanvas;
};
