#pragma once

#include "TMovieItem.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;
class QThreadPool;
class TMovieRasters;

// Paints the display list into a widget. The pieces at the bottom that have stood still for
// two frames are composed once into a base, so a repaint above them is one copy plus what
// lies on top. A repaint is painted rectangle by rectangle straight into the widget's pixels
// where the painter allows it, and a large one in strips on several threads.
class TMovieCompositor {
public:
    explicit TMovieCompositor(TMovieRasters& rasters) : FRasters(rasters) {}

    void SetBackground(const QColor& background) { FBackground = background; }
    void SetSize(const QSize& size);
    // The display list changed: its `still` entries at the bottom are as they were (`all`:
    // every entry is new). The base is composed again once two frames agree on it.
    void Restack(int still, bool all);
    // Paints `region` of the widget. `frame` is the clock's; `atRest` says the stage stands
    // still, and `cutBase` that it stood long enough for the base to be cut into columns.
    void Paint(QPainter& painter, const QRegion& region, std::vector<TMovieItem>& items,
               quint64 frame, bool atRest, bool cutBase);

    // Off, a repaint is painted through the painter given, on this thread; on, straight
    // into the target's pixels through views of them, and a large repaint in strips on
    // several threads at once. For every compositor of the process; set before the first
    // paint.
    struct TTricks {
        bool Strips = true;
    };
    static void SetTricks(const TTricks& tricks);
    static const TTricks& Tricks();

    bool Opaque() const { return FBackground.alpha() == 255; }
    int BaseItems() const { return FBaseCount; }
    // The clock's frame when the base was composed, and how many bases were composed.
    quint64 BaseFrame() const { return FBaseFrame; }
    quint64 BaseSerial() const { return FBaseSerial; }

    // The rectangles of a region, those of the same columns right below one another joined.
    static std::vector<QRect> Columns(const QRegion& region);

private:
    struct TDraw {
        const TMovieItem* Item = nullptr;
        QImage Image;
        QTransform Ladder;
    };
    // The pixels a painter's engine paints on, when they can be painted straight: an image
    // (a widget's backing store, or an image painted on) of 32 bits a pixel reached by a
    // plain offset. Region: the part of the repaint that lies there and may be painted.
    struct TPixels {
        QImage* Image = nullptr;
        QPoint Offset; // widget → image
        QRegion Region;
        QImage View(int rows) const; // over the image's first rows
    };
    std::vector<TDraw> Resolve(std::vector<TMovieItem>& items, size_t from, size_t to,
                               const std::vector<QRect>& rects);
    static void DrawResolved(QPainter& painter, const TDraw& draw, const QRect& clip);
    void PaintRect(QPainter& painter, const QRect& rect, const std::vector<TDraw>& draws) const;
    void PaintRects(QPainter& painter, const std::vector<QRect>& rects, bool large,
                    const std::vector<TDraw>& draws) const;
    bool Large(const std::vector<QRect>& rects) const;
    static bool Pixels(QPainter& painter, const QRegion& region, TPixels& out);
    bool PaintInStrips(const TPixels& pixels, const std::vector<TDraw>& draws);
    static QThreadPool& StripPool();
    static void Spread(const std::vector<std::function<void()>>& tasks);
    void BuildBase(std::vector<TMovieItem>& items, quint64 frame, bool atRest);
    QImage Reused(std::vector<QImage>& old, size_t index, const QSize& size) const;
    QImage::Format BaseFormat() const;
    void CutBase();
    void PaintBase(QPainter& painter, const QRect& rect) const;

    TMovieRasters& FRasters;
    QSize FSize;
    QColor FBackground = Qt::white;
    std::vector<QImage> FBase;  // in columns of FBaseColumn pixels from the left
    std::vector<QImage> FSpare; // the base given up, until the next one is painted over it
    int FBaseColumn = 0;
    int FBaseCount = 0;  // items composed into FBase
    int FBaseWanted = 0; // items to compose at the next paint
    int FLastStill = 0;
    quint64 FBaseFrame = 0;
    quint64 FBaseSerial = 0;
};
