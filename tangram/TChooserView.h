#pragma once

#include "TFigureChooser.h"

#include <QPolygonF>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class TTangram;

// The figure chooser over the work area: the pages of TFigureChooser drawn
// with every figure's silhouette, a star on the solved ones and the current
// one framed. A press on a figure picks it; on the arrows it turns the page;
// anywhere else it closes the chooser. The wheel turns pages too.
class TChooserView : public QWidget {
public:
    TChooserView(QWidget* Panel, const TTangram& Board, const std::vector<TFigureGroup>& Groups);

    // Shows the page holding Current, Current framed.
    void Open(int Current);
    void Close();
    bool IsOpen() const { return isVisible(); }
    void SetSolved(const std::vector<bool>& Solved);
    int Page() const { return FPage; }
    void SetPage(int Page);
    const TChooserLayout& Layout() const { return FLayout; }
    // Draws the page as shown (the view's paint, benchmarks and tests).
    void PaintPage(QPainter& Painter) const;

    std::function<void(int Figure)> OnPick;
    std::function<void()> OnClose;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PaintCell(QPainter& Painter, const TChooserCell& Cell) const;
    void PaintStrip(QPainter& Painter) const;

    std::vector<TFigureGroup> FGroups;
    std::vector<std::vector<QPolygonF>> FSilhouettes; // board pixels
    std::vector<QRectF> FBounds;                      // of each figure's silhouette
    double FLargest = 1;                              // the largest side of any figure
    std::vector<bool> FSolved;
    TChooserLayout FLayout;
    int FPage = 0;
    int FCurrent = -1;
    int FWheelRest = 0;
};

// A five-pointed star about Centre, its points Radius away, one pointing up.
QPolygonF StarOutline(QPointF Centre, double Radius);
