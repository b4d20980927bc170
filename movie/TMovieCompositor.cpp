#include "TMovieCompositor.h"

#include "THeap.h"
#include "TMovieTuning.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstring>

namespace {

constexpr int RestBaseColumn = TMovieTuning::RestBaseColumn;
constexpr int BandRows = TMovieTuning::BandRows;
constexpr int MaxStrips = TMovieTuning::MaxStrips;

TMovieCompositor::TTricks Chosen;

} // namespace

void TMovieCompositor::SetTricks(const TTricks& tricks) {
    Chosen = tricks;
}

const TMovieCompositor::TTricks& TMovieCompositor::Tricks() {
    return Chosen;
}

void TMovieCompositor::SetSize(const QSize& size) {
    FSize = size;
    THeap::FreeLater(FSpare);
}

void TMovieCompositor::Restack(int still, bool all) {
    if (FBaseCount > still || all) {
        FBaseCount = 0;
        THeap::FreeLater(FSpare);
        FSpare = std::move(FBase);
        FBase.clear();
    }
    // Two frames alike before the bottom is composed: an intro changes it every frame.
    FBaseWanted = FBaseCount == 0 ? std::min(still, FLastStill) : FBaseCount;
    FLastStill = still;
}

// A transparent stage keeps its base's transparency, so that what lies under it shows.
QImage::Format TMovieCompositor::BaseFormat() const {
    return FBackground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

void TMovieCompositor::BuildBase(std::vector<TMovieItem>& items, quint64 frame, bool atRest) {
    if (FBaseWanted == FBaseCount || FSize.isEmpty()) return;
    std::vector<QImage> old = std::move(FBase.empty() ? FSpare : FBase);
    FBase.clear();
    THeap::FreeLater(FSpare);
    const std::vector<QRect> all{QRect(QPoint(0, 0), FSize)};
    const std::vector<TDraw> draws = Resolve(items, 0, FBaseWanted, all);
    FBaseColumn = atRest ? RestBaseColumn : FSize.width();
    for (int x = 0; x < FSize.width(); x += FBaseColumn) {
        const QRect column(x, 0, std::min(FBaseColumn, FSize.width() - x), FSize.height());
        QImage& image = FBase.emplace_back(Reused(old, FBase.size(), column.size()));
        image.fill(FBackground);
        // Through a view, so that the base keeps no paint engine of its own.
        QImage view(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                    image.format());
        QPainter p(&view);
        p.translate(-column.left(), 0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const TDraw& d : draws)
            DrawResolved(p, d, column);
    }
    THeap::FreeLater(old);
    FBaseCount = FBaseWanted;
    FBaseFrame = frame;
    ++FBaseSerial;
}

// The old base's image at `index` when it has this size and format and shows its pixels
// alone (filling a shared one would copy it first); else a new one. Painting over pages in
// use spares the faults of a fresh mapping's every page, which cost more than the painting.
QImage TMovieCompositor::Reused(std::vector<QImage>& old, size_t index, const QSize& size) const {
    if (index < old.size() && old[index].size() == size && old[index].format() == BaseFormat() &&
        old[index].isDetached())
        return std::move(old[index]);
    return QImage(size, BaseFormat());
}

// A base made during an intro is cut into columns once the stage has been at rest for a
// moment: the cut takes milliseconds, the frames at rest a fraction of one, and the intro's
// last frame has enough to do (the pictures in the base may be gone by then). Band by band, the
// rows of the whole image are handed back as soon as they are copied: the columns and the whole
// image never weigh in together.
void TMovieCompositor::CutBase() {
    if (FBaseCount == 0 || FBase.size() != 1 || FSize.width() <= RestBaseColumn) return;
    QImage whole = std::move(FBase.front());
    FBase.clear();
    for (int x = 0; x < whole.width(); x += RestBaseColumn)
        FBase.emplace_back(std::min(RestBaseColumn, whole.width() - x), whole.height(),
                           whole.format());
    const qsizetype line = whole.bytesPerLine();
    const bool own = whole.isDetached(); // else another image shows the same pixels
    for (int top = 0; top < whole.height(); top += BandRows) {
        const int rows = std::min(BandRows, whole.height() - top);
        for (int y = top; y < top + rows; ++y)
            for (size_t k = 0; k < FBase.size(); ++k)
                std::memcpy(FBase[k].scanLine(y), whole.constScanLine(y) + k * RestBaseColumn * 4,
                            size_t(FBase[k].width()) * 4);
        if (own) THeap::Discard(whole.constScanLine(top), size_t(rows) * size_t(line));
    }
    FBaseColumn = RestBaseColumn;
}

// The rasters of the pieces `from` to `to` - 1 that meet the rectangles, made or found
// here, so that the painting itself touches nothing shared but the images.
std::vector<TMovieCompositor::TDraw> TMovieCompositor::Resolve(std::vector<TMovieItem>& items,
                                                               size_t from, size_t to,
                                                               const std::vector<QRect>& rects) {
    std::vector<TDraw> out;
    for (size_t i = from; i < std::min(to, items.size()); ++i) {
        TMovieItem& item = items[i];
        if (!std::any_of(rects.begin(), rects.end(),
                         [&](const QRect& r) { return item.Rect.intersects(r); }))
            continue;
        const QImage* image = nullptr;
        if (item.Moving)
            image = FRasters.Ladder(*item.Symbol, item.Text, item.Device, item.Color);
        else if (!(image = FRasters.Again(item.Raster)))
            image = FRasters.Exact(*item.Symbol, item.Text, item.Device, item.Color, &item.Raster);
        if (!image) continue;
        TDraw d{&item, *image, {}};
        if (item.Moving)
            d.Ladder = TMovieRasters::LadderTransform(*item.Symbol, item.Device, item.Color);
        out.push_back(std::move(d));
    }
    return out;
}

void TMovieCompositor::DrawResolved(QPainter& painter, const TDraw& d, const QRect& clip) {
    const TMovieItem& item = *d.Item;
    const QRect part = item.Rect & clip;
    if (part.isEmpty()) return;
    painter.setOpacity(item.Alpha);
    if (!item.Moving) {
        painter.drawImage(part.topLeft(), d.Image, part.translated(-item.At));
        return;
    }
    const QTransform world = painter.transform(); // a strip's own offset
    painter.setClipRect(part);
    painter.setTransform(d.Ladder * world);
    painter.drawImage(0, 0, d.Image);
    painter.setTransform(world);
    painter.setClipping(false);
}

// At rest the base is kept in columns: the rows of a repaint lie close together in memory
// there, where in an image of the whole width each row lies a page from the next. At rest
// nothing of the last frame's rows is cached any more when the next frame comes, and rows a
// page apart are the slowest to read (the copies take a fifth less time in columns). During
// an intro the base changes every few frames, and one image of the whole width is made
// faster (one painter, whose large blits Qt spreads over threads).
void TMovieCompositor::PaintBase(QPainter& painter, const QRect& r) const {
    const int first = std::max(0, r.left() / FBaseColumn);
    const int last = std::min(int(FBase.size()) - 1, r.right() / FBaseColumn);
    for (int k = first; k <= last; ++k) {
        const QImage& column = FBase[k];
        const QRect part = r & QRect(QPoint(k * FBaseColumn, 0), column.size());
        if (!part.isEmpty())
            painter.drawImage(part.topLeft(), column, part.translated(-k * FBaseColumn, 0));
    }
}

// Rectangle by rectangle: a plain rectangle is the fast path of every blit.
void TMovieCompositor::PaintRect(QPainter& painter, const QRect& r,
                                 const std::vector<TDraw>& draws) const {
    painter.setClipping(false);
    painter.setOpacity(1);
    if (FBaseCount > 0)
        PaintBase(painter, r);
    else if (FBackground.alpha() == 255)
        painter.fillRect(r, FBackground);
    for (const TDraw& d : draws)
        DrawResolved(painter, d, r);
}

// A widget's painter clips every blit to the repaint's region, band by band of its
// rectangles; painted straight into the pixels, each rectangle is one plain blit.
void TMovieCompositor::Paint(QPainter& painter, const QRegion& region,
                             std::vector<TMovieItem>& items, quint64 frame, bool atRest,
                             bool cutBase) {
    BuildBase(items, frame, atRest);
    if (cutBase) CutBase();
    TPixels pixels;
    const bool straight = Chosen.Strips && Pixels(painter, region, pixels);
    const QRegion& part = straight ? pixels.Region : region;
    const std::vector<QRect> rects = Columns(part);
    const std::vector<TDraw> draws = Resolve(items, FBaseCount, items.size(), rects);
    const bool large = Large(rects);
    if (!straight) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        PaintRects(painter, rects, large, draws);
        painter.setOpacity(1);
        return;
    }
    if (rects.empty() || (large && PaintInStrips(pixels, draws))) return;
    QImage view = pixels.View(pixels.Image->height());
    QPainter p(&view);
    p.translate(pixels.Offset);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintRects(p, rects, large, draws);
}

bool TMovieCompositor::Large(const std::vector<QRect>& rects) const {
    qint64 area = 0;
    for (const QRect& r : rects)
        area += qint64(r.width()) * r.height();
    return area * 4 >= qint64(FSize.width()) * FSize.height();
}

// Qt's raster engine hands a blit of more than 95 rows to its thread pool; for the small
// repaints of a panel at rest the hand-over costs more than the blit, so those are painted
// in bands.
void TMovieCompositor::PaintRects(QPainter& painter, const std::vector<QRect>& rects, bool large,
                                  const std::vector<TDraw>& draws) const {
    for (const QRect& r : rects) {
        if (large) {
            PaintRect(painter, r, draws);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); y += BandRows)
            PaintRect(painter,
                      QRect(r.left(), y, r.width(), std::min(BandRows, r.bottom() + 1 - y)), draws);
    }
}

// A region keeps its rectangles in bands of rows: one rectangle beside another splits it
// into a piece per band. Pieces of the same columns, one right below the other, are joined
// again: the same pixels in fewer rectangles.
std::vector<QRect> TMovieCompositor::Columns(const QRegion& region) {
    std::vector<QRect> out;
    QHash<quint64, size_t> open; // left and width → the rectangle that may grow downwards
    for (const QRect& r : region) {
        const quint64 key = (quint64(quint32(r.left())) << 32) | quint32(r.width());
        auto it = open.find(key);
        if (it != open.end() && out[*it].bottom() + 1 == r.top()) {
            out[*it].setBottom(r.bottom());
            continue;
        }
        open.insert(key, out.size());
        out.push_back(r);
    }
    return out;
}

bool TMovieCompositor::Pixels(QPainter& painter, const QRegion& region, TPixels& out) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    if (!device || device->devType() != QInternal::Image || painter.hasClipping() ||
        toDevice.type() > QTransform::TxTranslate)
        return false;
    // A painter brought back to device pixels on a high-density image paints its pixels 1:1.
    QImage* image = static_cast<QImage*>(device);
    if (image->isNull() || image->depth() != 32 || !qFuzzyCompare(toDevice.m11(), 1.0) ||
        !qFuzzyCompare(toDevice.m22(), 1.0))
        return false;
    out.Image = image;
    out.Offset = QPoint(qRound(toDevice.dx()), qRound(toDevice.dy()));
    out.Region = region & QRect(-out.Offset, image->size());
    if (!engine->systemClip().isEmpty()) out.Region &= engine->systemClip().translated(-out.Offset);
    return true;
}

// The painter's engine paints on these very pixels (it took them when it began): the view
// must not detach the image from them.
QImage TMovieCompositor::TPixels::View(int rows) const {
    return QImage(const_cast<uchar*>(Image->constBits()), Image->width(), rows,
                  Image->bytesPerLine(), Image->format());
}

QThreadPool& TMovieCompositor::StripPool() {
    struct TPool : QThreadPool {
        TPool() {
            setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MaxStrips - 1));
            setExpiryTimeout(TMovieTuning::StripIdleMs);
        }
    };
    static TPool pool;
    return pool;
}

// A large repaint (an intro) is painted in strips of rows on several threads at once, each
// strip through a view of its own over the same pixels (one painter per image). False
// when there is one thread only, or the repaint is smaller than MinStripPixels.
bool TMovieCompositor::PaintInStrips(const TPixels& pixels, const std::vector<TDraw>& draws) {
    const int strips = std::min(MaxStrips, StripPool().maxThreadCount() + 1);
    const QRect bounds = pixels.Region.boundingRect();
    if (strips < 2 || qint64(bounds.width()) * bounds.height() < TMovieTuning::MinStripPixels)
        return false;
    // Every view starts at the target's first row, so each pixel is reckoned from the same
    // origin as on the target itself: the strips give exactly the pixels of one painter.
    auto paintStrip = [&](int top, int bottom) { // widget rows [top, bottom)
        const int rows = std::min(pixels.Image->height(), bottom + pixels.Offset.y());
        if (rows <= 0) return;
        QImage view = pixels.View(rows);
        QPainter p(&view);
        p.translate(pixels.Offset);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r :
             Columns(pixels.Region & QRect(bounds.left(), top, bounds.width(), bottom - top)))
            PaintRect(p, r, draws);
    };
    std::vector<std::function<void()>> tasks;
    for (int k = 0; k < strips; ++k) {
        const int top = FSize.height() * k / strips, bottom = FSize.height() * (k + 1) / strips;
        if (bottom > bounds.top() && top <= bounds.bottom())
            tasks.emplace_back([&paintStrip, top, bottom] { paintStrip(top, bottom); });
    }
    Spread(tasks);
    return true;
}

// The first task is run here, the others by the pool meanwhile.
void TMovieCompositor::Spread(const std::vector<std::function<void()>>& tasks) {
    QSemaphore done;
    for (size_t k = 1; k < tasks.size(); ++k)
        StripPool().start([&tasks, &done, k] {
            tasks[k]();
            done.release();
        });
    if (!tasks.empty()) tasks.front()();
    done.acquire(int(std::max<size_t>(tasks.size(), 1) - 1));
}
