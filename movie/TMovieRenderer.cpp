#include "TMovieRenderer.h"

#include "THeap.h"
#include "TMovieDocument.h"
#include "TMovieInstance.h"
#include "TMoviePlayer.h"
#include "TRectUnion.h"
#include "TStageFit.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

namespace {

// Whether the next frame of the parent's timeline scales or turns this instance.
bool WillTurn(const TMovieInstance& inst) {
    const TMovieInstance* parent = inst.Parent;
    if (!inst.Layer || !parent || parent->Symbol->Type != TMovieSymbol::Clip || !parent->Playing)
        return false;
    const TMovieTimeline& t = parent->Symbol->Timeline;
    const int next = parent->Frame < t.Frames ? parent->Frame + 1 : 1;
    if (!inst.Layer->Covers(next)) return false;
    const TMovieProps p = inst.Layer->Evaluate(next);
    return p.ScaleX != inst.Props.ScaleX || p.ScaleY != inst.Props.ScaleY ||
           p.Rotation != inst.Props.Rotation;
}

TMovieRenderer::TTricks Chosen;

} // namespace

void TMovieRenderer::SetTricks(const TTricks& tricks) {
    Chosen = tricks;
}

const TMovieRenderer::TTricks& TMovieRenderer::Tricks() {
    return Chosen;
}

TMovieRenderer::TMovieRenderer() = default;
TMovieRenderer::~TMovieRenderer() = default;

void TMovieRenderer::SetDocument(const TMovieDocument* document) {
    FRehearsal.reset();
    FProbe.reset();
    FFrame = 0;
    FDoc = document;
    FBackground = document ? document->Background : QColor(Qt::white);
    FRasters.SetArt(document ? &document->Art : nullptr);
    FItems.clear();
    FSeen.clear();
    FAll = true;
}

void TMovieRenderer::SetSize(const QSize& size) {
    if (size == FSize) return;
    FRehearsal.reset();
    FProbe.reset();
    FSize = size;
    FRasters.SetView(size); // the rasters of the old size go
    FItems.clear();
    FSeen.clear();
    FAll = true;
}

QTransform TMovieRenderer::StageToDevice() const {
    if (!FDoc) return {};
    return TStageFit::Of(FDoc->Stage, QSizeF(FSize));
}

// Fully transparent and hidden pieces are left out: they cost nothing to paint.
void TMovieRenderer::Collect(const TMovieInstance& inst, const QTransform& parent, double alpha,
                             const TMovieColor& color, std::vector<TItem>& out) const {
    if (!inst.Props.Visible) return;
    const QTransform device = inst.Local * parent;
    const double a = alpha * inst.Props.Alpha;
    if (a <= 0) return;
    const TMovieColor c = inst.Props.Color.Then(color);
    const TMovieSymbol& s = *inst.Symbol;
    if (s.Type == TMovieSymbol::Art || s.Type == TMovieSymbol::Text) {
        if (s.Type == TMovieSymbol::Art && !s.HasArtwork()) return;
        TItem item;
        item.Serial = inst.Serial;
        item.Symbol = &s;
        item.Device = device;
        item.Alpha = std::min(a, 1.0);
        item.Color = c;
        item.Text = inst.Text;
        item.Inst = &inst;
        out.push_back(std::move(item));
        return;
    }
    for (const auto& child : inst.Children)
        if (child) Collect(*child, device, a, c, out);
}

void TMovieRenderer::Place(TItem& item, const TItem* before) {
    if (before && before->StandsAs(item)) { // most pieces, at rest
        item.Moving = false;
        item.At = before->At;
        item.Shift = before->Shift;
        item.Whole = before->Whole;
        item.Ink = before->Ink;
        item.Rect = before->Rect;
        item.Raster = before->Raster;
        return;
    }
    const QTransform& d = item.Device;
    const bool turned =
        before ? !TItem::SameTurn(before->Device, d) : item.Inst && WillTurn(*item.Inst);
    const QRect exact = FRasters.ExactRect(*item.Symbol, d);
    item.Moving = exact.isEmpty();
    if (turned && !item.Moving) {
        QByteArray key(reinterpret_cast<const char*>(&item.Symbol), sizeof item.Symbol);
        const double v[4] = {d.m11(), d.m12(), d.m21(), d.m22()};
        key.append(reinterpret_cast<const char*>(v), sizeof v);
        key.append(reinterpret_cast<const char*>(&item.Color), sizeof item.Color);
        key.append(reinterpret_cast<const char*>(item.Text.constData()), item.Text.size() * 2);
        if (FSeen.size() > 20000) FSeen.clear();
        // Only pieces of moderate size: a raster per turn of a large one costs too much.
        const auto seen = FSeen.constFind(key);
        const bool cameRound = seen != FSeen.constEnd() && *seen != FFrame;
        item.Moving = qint64(exact.width()) * exact.height() > MaxLoopRasterPixels ||
                      (!cameRound && !FRasters.HasExact(*item.Symbol, item.Text, d, item.Color));
        if (seen == FSeen.constEnd()) FSeen.insert(key, FFrame);
    }
    if (item.Moving) {
        const QRectF local = TMovieRasters::LocalBounds(*item.Symbol);
        item.Rect = d.mapRect(local).toAlignedRect().adjusted(-2, -2, 2, 2);
    } else {
        item.At = exact.topLeft();
        item.Shift = QPoint(qRound(d.dx()), qRound(d.dy()));
        item.Whole = FRasters.FitsWhole(*item.Symbol, d);
        // At rest only what the raster shows is painted: a turned piece's corners are
        // transparent. (An intro's repaints are large anyway, and its rasters many.) A piece
        // standing still keeps its rectangle: a new one would repaint it, and the base it
        // may lie in.
        QRect ink;
        if (before && (before->SameLook(item) || (before->Ink && before->SameRaster(item))))
            item.Ink = before->Ink;
        else if (FAtRest && FRasters.ExactInk(*item.Symbol, item.Text, d, item.Color, ink))
            item.Ink = ink;
        item.Rect = item.Ink ? item.Ink->translated(item.At) : exact;
        if (before && item.SameSource(*before)) item.Raster = before->Raster;
    }
    item.Rect &= QRect(QPoint(0, 0), FSize);
}

// Where each piece was on the last frame (-1: it is new). Mostly every piece stands where
// it stood, so the lookup by serial is made only when one does not.
std::vector<int> TMovieRenderer::Match(const std::vector<TItem>& now) const {
    std::vector<int> was(now.size(), -1);
    QHash<quint64, int> index;
    for (size_t i = 0; i < now.size(); ++i) {
        if (i < FItems.size() && FItems[i].Serial == now[i].Serial) {
            was[i] = int(i);
            continue;
        }
        if (index.isEmpty())
            for (int k = 0; k < int(FItems.size()); ++k)
                index.insert(FItems[k].Serial, k);
        was[i] = index.value(now[i].Serial, -1);
    }
    return was;
}

QRegion TMovieRenderer::Compare(const std::vector<TItem>& now, const std::vector<int>& was) const {
    std::vector<QRect> dirty;
    std::vector<bool> seen(FItems.size(), false);
    int lastIndex = -1;
    for (size_t i = 0; i < now.size(); ++i) {
        const TItem& item = now[i];
        if (was[i] < 0) {
            dirty.push_back(item.Rect);
            continue;
        }
        const TItem& old = FItems[was[i]];
        seen[was[i]] = true;
        // A piece that changed its place in the stacking order repaints where it lies.
        if (!old.SameLook(item) || old.Rect != item.Rect || was[i] < lastIndex) {
            // A piece that moved a little: one rectangle over both places.
            if (old.Rect.intersects(item.Rect))
                dirty.push_back(old.Rect | item.Rect);
            else
                dirty.push_back(old.Rect), dirty.push_back(item.Rect);
        }
        lastIndex = std::max(lastIndex, was[i]);
    }
    for (size_t i = 0; i < FItems.size(); ++i)
        if (!seen[i]) dirty.push_back(FItems[i].Rect);
    return Simplify(dirty);
}

// Few rectangles, each painted a little larger, cost less than many exact ones: every
// rectangle of a repaint has its price in Qt and in the blits. Two merge when the
// rectangle around both adds at most MergeSlack pixels to what the two cover (two that
// overlap much cover little more together, and the region keeps the parts of two that
// do not).
QRegion TMovieRenderer::Simplify(std::vector<QRect> rects) {
    auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const QRect u = rects[i] | rects[j];
                const qint64 covered = area(rects[i]) + area(rects[j]) - area(rects[i] & rects[j]);
                if (area(u) > covered + MergeSlack) continue;
                rects[i] = u;
                rects[j] = rects.back();
                rects.pop_back();
                merged = true;
                --j;
            }
    }
    return TRectUnion::Of(rects);
}

// Leading items that are the same as on the last frame.
int TMovieRenderer::StillPrefix(const std::vector<TItem>& now) const {
    size_t n = 0;
    while (n < now.size() && n < FItems.size() && now[n].Serial == FItems[n].Serial &&
           now[n].SameLook(FItems[n]) && now[n].Rect == FItems[n].Rect)
        ++n;
    return int(n);
}

QRegion TMovieRenderer::Update(const TMovieInstance* root) {
    std::vector<TItem> now;
    now.reserve(FItems.size());
    if (FDoc && root && !FSize.isEmpty()) Collect(*root, StageToDevice(), 1, TMovieColor(), now);
    FAtRest = root && !root->Playing;
    const std::vector<int> was = Match(now);
    for (size_t i = 0; i < now.size(); ++i) {
        const TItem* old = was[i] >= 0 ? &FItems[was[i]] : nullptr;
        Place(now[i], old);
        // A large piece that came to rest is drawn exactly from now on: its rung goes
        // before the exact raster comes.
        if (old && old->Moving && !now[i].Moving)
            FRasters.Drop(FRasters.KeyOf(*old->Symbol, old->Text, old->Device, old->Color, true));
        now[i].Inst = nullptr;
    }
    const QRegion dirty = FAll ? QRegion(QRect(QPoint(0, 0), FSize)) : Compare(now, was);
    const int prefix = FAll ? 0 : StillPrefix(now);
    if (FBaseCount > prefix || FAll) FBaseCount = 0, FBase.clear();
    // Two frames alike before the bottom is composed: an intro changes it every frame.
    if (FBaseCount == 0)
        FBaseWanted = std::min(prefix, FLastPrefix);
    else
        FBaseWanted = FBaseCount;
    FLastPrefix = prefix;
    FAll = false;
    FItems = std::move(now);
    return dirty;
}

// A transparent stage keeps its base's transparency, so that what lies under it shows.
QImage::Format TMovieRenderer::BaseFormat() const {
    return FBackground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

void TMovieRenderer::BuildBase() {
    if (FBaseWanted == FBaseCount || FSize.isEmpty()) return;
    FBase.clear();
    const std::vector<QRect> all{QRect(QPoint(0, 0), FSize)};
    const std::vector<TDraw> draws = Resolve(0, FBaseWanted, all);
    FBaseColumn = FAtRest ? RestBaseColumn : FSize.width();
    for (int x = 0; x < FSize.width(); x += FBaseColumn) {
        const QRect column(x, 0, std::min(FBaseColumn, FSize.width() - x), FSize.height());
        QImage& image = FBase.emplace_back(column.size(), BaseFormat());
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
    FBaseCount = FBaseWanted;
    FBaseReleased = false;
    FBaseFrame = FFrame;
}

// A base made during an intro is cut into columns once the stage has been at rest for a
// moment: the cut takes milliseconds, the frames at rest a fraction of one, and the intro's
// last frame has enough to do (the pictures in the base may be gone by then). Band by band, the
// rows of the whole image are handed back as soon as they are copied: the columns and the whole
// image never weigh in together.
void TMovieRenderer::SplitBase() {
    if (!FAtRest || FFrame < FRestSince + SplitBaseFrames || FBaseCount == 0 || FBase.size() != 1 ||
        FSize.width() <= RestBaseColumn)
        return;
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

// Once the base has stood for a while, the large pictures in it live on there only (a new
// base, rare at rest, draws them again).
void TMovieRenderer::ReleaseBase() {
    if (FBaseReleased || FBaseCount == 0 || FFrame < FBaseFrame + ReleaseBaseFrames) return;
    FBaseReleased = true;
    for (int i = 0; i < FBaseCount && i < int(FItems.size()); ++i) {
        const TItem& item = FItems[i];
        if (!item.Moving)
            FRasters.Release(
                FRasters.KeyOf(*item.Symbol, item.Text, item.Device, item.Color, false));
    }
}

// The rasters of the pieces `from` to `to` - 1 that meet the rectangles, made or found
// here, so that the painting itself touches nothing shared but the images.
std::vector<TMovieRenderer::TDraw> TMovieRenderer::Resolve(size_t from, size_t to,
                                                           const std::vector<QRect>& rects) {
    std::vector<TDraw> out;
    for (size_t i = from; i < std::min(to, FItems.size()); ++i) {
        TItem& item = FItems[i];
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

void TMovieRenderer::DrawResolved(QPainter& painter, const TDraw& d, const QRect& clip) {
    const TItem& item = *d.Item;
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
void TMovieRenderer::PaintBase(QPainter& painter, const QRect& r) const {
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
void TMovieRenderer::PaintRect(QPainter& painter, const QRect& r,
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
void TMovieRenderer::Paint(QPainter& painter, const QRegion& region) {
    BuildBase();
    SplitBase();
    TPixels pixels;
    const bool straight = Chosen.Strips && Pixels(painter, region, pixels);
    const QRegion& part = straight ? pixels.Region : region;
    const std::vector<QRect> rects = Columns(part);
    const std::vector<TDraw> draws = Resolve(FBaseCount, FItems.size(), rects);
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

bool TMovieRenderer::Large(const std::vector<QRect>& rects) const {
    qint64 area = 0;
    for (const QRect& r : rects)
        area += qint64(r.width()) * r.height();
    return area * 4 >= qint64(FSize.width()) * FSize.height();
}

// Qt's raster engine hands a blit of more than 95 rows to its thread pool; for the small
// repaints of a panel at rest the hand-over costs more than the blit, so those are painted
// in bands.
void TMovieRenderer::PaintRects(QPainter& painter, const std::vector<QRect>& rects, bool large,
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
std::vector<QRect> TMovieRenderer::Columns(const QRegion& region) {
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

bool TMovieRenderer::Pixels(QPainter& painter, const QRegion& region, TPixels& out) {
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
QImage TMovieRenderer::TPixels::View(int rows) const {
    return QImage(const_cast<uchar*>(Image->constBits()), Image->width(), rows,
                  Image->bytesPerLine(), Image->format());
}

QThreadPool& TMovieRenderer::StripPool() {
    struct TPool : QThreadPool {
        TPool() {
            setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MaxStrips - 1));
            setExpiryTimeout(5000);
        }
    };
    static TPool pool;
    return pool;
}

// A large repaint (an intro) is painted in strips of rows on several threads at once, each
// strip through a view of its own over the same pixels (one painter per image). False
// when there is one thread only, or the repaint is smaller than MinStripPixels.
bool TMovieRenderer::PaintInStrips(const TPixels& pixels, const std::vector<TDraw>& draws) {
    const int strips = std::min(MaxStrips, StripPool().maxThreadCount() + 1);
    const QRect bounds = pixels.Region.boundingRect();
    if (strips < 2 || qint64(bounds.width()) * bounds.height() < MinStripPixels) return false;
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
void TMovieRenderer::Spread(const std::vector<std::function<void()>>& tasks) {
    QSemaphore done;
    for (size_t k = 1; k < tasks.size(); ++k)
        StripPool().start([&tasks, &done, k] {
            tasks[k]();
            done.release();
        });
    if (!tasks.empty()) tasks.front()();
    done.acquire(int(std::max<size_t>(tasks.size(), 1) - 1));
}

void TMovieRenderer::Prefetch(int from, int frames) {
    FRehearsal.reset();
    FProbe.reset();
    if (!FDoc || FSize.isEmpty() || frames <= 0) return;
    FRehearsal = std::make_unique<TMoviePlayer>();
    FRehearsal->Borrow(FDoc);
    FRehearsal->SetSilent(true);
    FRehearsal->Play();
    FProbe = std::make_unique<TMovieRenderer>();
    FProbe->SetDocument(FDoc);
    FProbe->SetSize(FSize);
    FRehearsed = 0;
    FAheadFrom = from;
    FAheadTo = from + frames - 1;
    RehearseTo(from + Lead - 1);
}

// The rehearsal stands on frame FRehearsed (0: not placed yet) and goes on to `frame`.
void TMovieRenderer::RehearseTo(int frame) {
    frame = std::min(frame, FAheadTo);
    while (FRehearsal && FRehearsed < frame) {
        if (FRehearsed > 0) {
            if (!FRehearsal->Animating()) break; // nothing more will change
            FRehearsal->Step();
        }
        ++FRehearsed;
        FProbe->FFrame = quint64(FRehearsed);
        FProbe->Update(FRehearsal->Root());
        if (FRehearsed >= FAheadFrom)
            for (const TItem& item : FProbe->FItems)
                FRasters.Prefetch(*item.Symbol, item.Text, item.Device, item.Color, item.Moving,
                                  quint64(FRehearsed));
    }
    if (FRehearsal && FRehearsed >= FAheadTo) FRehearsal.reset(), FProbe.reset();
}

// Called on every change; the work is done once a frame.
void TMovieRenderer::Advance(quint64 steps) {
    const int frame = int(std::min<quint64>(steps + 1, quint64(INT_MAX / 2)));
    if (quint64(frame) == FFrame) return;
    if (FRehearsal) RehearseTo(frame + Lead);
    FFrame = quint64(frame);
    ReleaseBase();
    // The movie may need a raster a little later than the rehearsal did (a piece that settles
    // a frame or two later): what was drawn ahead waits half a second before it goes.
    FRasters.DropAheadBefore(quint64(std::max(0, frame - DropSlack)));
    const quint64 every = FAtRest ? TMovieRasters::RestSweepFrames : TMovieRasters::SweepFrames;
    FFreedKiB += FRasters.Age(
        quint64(frame),
        FRasters.SweepDue(quint64(frame), every) ? KeysOnStage() : QSet<QByteArray>(), every);
    // When the stage comes to rest the intro is over: what it alone used goes at once,
    // while what the loops at rest used lately stays.
    const bool arrived = FAtRest && !FWasAtRest;
    FWasAtRest = FAtRest;
    if (arrived || FFrame < FRestSince) FRestSince = FFrame;
    if (arrived && quint64(frame) > ArrivalKeepFrames)
        FFreedKiB += FRasters.DropUnusedBefore(quint64(frame) - ArrivalKeepFrames, KeysOnStage());
    GiveBack(arrived);
}

// Rasters dropped leave holes in the heap, and so does the workers' painting. Handing them
// back holds up other allocations for some milliseconds, so it is done only at rest: once
// when the stage comes to rest (an intro leaves the most), then after much was dropped, and
// now and then while rasters come and go. A stage whose loops only come round again leaves
// no holes, and handing back would walk the whole heap for nothing.
void TMovieRenderer::GiveBack(bool arrived) {
    if (!FAtRest) return;
    if (FFrame < FLastGiveBack) FLastGiveBack = FFrame; // the movie started again
    const bool changed = FFreedKiB > 0 || FRasters.Made() != FMadeAtGiveBack;
    if (!arrived && FFreedKiB < GiveBackKiB &&
        (!changed || FFrame < FLastGiveBack + GiveBackFrames))
        return;
    THeap::GiveBack();
    FFreedKiB = 0;
    FLastGiveBack = FFrame;
    FMadeAtGiveBack = FRasters.Made();
}

QSet<QByteArray> TMovieRenderer::KeysOnStage() const {
    QSet<QByteArray> keys;
    for (const TItem& item : FItems)
        keys.insert(FRasters.KeyOf(*item.Symbol, item.Text, item.Device, item.Color, item.Moving));
    return keys;
}
