#include "TMovieDisplayList.h"

#include "TMovieInstance.h"
#include "TMovieTuning.h"
#include "TRectUnion.h"

#include <algorithm>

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

QByteArray TurnKey(const TMovieItem& item) {
    const QTransform& d = item.Device;
    QByteArray key(reinterpret_cast<const char*>(&item.Symbol), sizeof item.Symbol);
    const double v[4] = {d.m11(), d.m12(), d.m21(), d.m22()};
    key.append(reinterpret_cast<const char*>(v), sizeof v);
    key.append(reinterpret_cast<const char*>(&item.Color), sizeof item.Color);
    key.append(reinterpret_cast<const char*>(item.Text.constData()), item.Text.size() * 2);
    return key;
}

} // namespace

void TMovieDisplayList::Clear() {
    FItems.clear();
    FSeen.clear();
    FAll = true;
}

// Fully transparent and hidden pieces are left out: they cost nothing to paint.
void TMovieDisplayList::Collect(const TMovieInstance& inst, const QTransform& parent, double alpha,
                                const TMovieColor& color, std::vector<TMovieItem>& out) const {
    if (!inst.Props.Visible) return;
    const QTransform device = inst.Local * parent;
    const double a = alpha * inst.Props.Alpha;
    if (a <= 0) return;
    const TMovieColor c = inst.Props.Color.Then(color);
    const TMovieSymbol& s = *inst.Symbol;
    if (s.Type == TMovieSymbol::Art || s.Type == TMovieSymbol::Text) {
        if (s.Type == TMovieSymbol::Art && !s.HasArtwork()) return;
        TMovieItem item;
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

// A piece that starts to turn or scale is drawn exactly only when this turn came round
// before (a loop), or its raster is cached already.
bool TMovieDisplayList::ExactFromNow(const TMovieItem& item, const QRect& exact) {
    const QByteArray key = TurnKey(item);
    if (FSeen.size() > TMovieTuning::MaxSeenTurns) FSeen.clear();
    const auto seen = FSeen.constFind(key);
    const bool cameRound = seen != FSeen.constEnd() && *seen != FFrame;
    const bool exactNow =
        qint64(exact.width()) * exact.height() <= TMovieTuning::MaxLoopRasterPixels &&
        (cameRound || FRasters.HasExact(*item.Symbol, item.Text, item.Device, item.Color));
    if (seen == FSeen.constEnd()) FSeen.insert(key, FFrame);
    return exactNow;
}

void TMovieDisplayList::Place(TMovieItem& item, const TMovieItem* before) {
    const TMovieLikeness was = before ? item.Against(*before) : TMovieLikeness();
    if (before && was.Stands()) { // most pieces, at rest
        item.Moving = false;
        item.At = before->At;
        item.Shift = before->Shift;
        item.Whole = before->Whole;
        item.Ink = before->Ink;
        item.Rect = before->Rect;
        item.Raster = before->Raster;
        return;
    }
    const bool turned = before ? !was.Turn : item.Inst && WillTurn(*item.Inst);
    const QRect exact = FRasters.ExactRect(*item.Symbol, item.Device);
    item.Moving = exact.isEmpty() || (turned && !ExactFromNow(item, exact));
    if (item.Moving) {
        const QRectF local = TMovieRasters::LocalBounds(*item.Symbol);
        item.Rect = item.Device.mapRect(local).toAlignedRect().adjusted(-2, -2, 2, 2);
    } else {
        PlaceExact(item, exact, before);
    }
    item.Rect &= QRect(QPoint(0, 0), FSize);
}

// At rest only what the raster shows is painted: a turned piece's corners are transparent.
// (An intro's repaints are large anyway, and its rasters many.) A piece standing still
// keeps its rectangle: a new one would repaint it, and the base it may lie in.
void TMovieDisplayList::PlaceExact(TMovieItem& item, const QRect& exact, const TMovieItem* before) {
    const QTransform& d = item.Device;
    item.At = exact.topLeft();
    item.Shift = QPoint(qRound(d.dx()), qRound(d.dy()));
    item.Whole = FRasters.FitsWhole(*item.Symbol, d);
    const TMovieLikeness placed = before ? item.Against(*before) : TMovieLikeness();
    QRect ink;
    if (before && (placed.SameLook() || (before->Ink && placed.SameRaster())))
        item.Ink = before->Ink;
    else if (FAtRest && FRasters.ExactInk(*item.Symbol, item.Text, d, item.Color, ink))
        item.Ink = ink;
    item.Rect = item.Ink ? item.Ink->translated(item.At) : exact;
    if (before && placed.SameSource()) item.Raster = before->Raster;
}

// Where each piece was on the last frame (-1: it is new). Mostly every piece stands where
// it stood, so the lookup by serial is made only when one does not.
std::vector<int> TMovieDisplayList::Match(const std::vector<TMovieItem>& now) const {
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

QRegion TMovieDisplayList::Compare(const std::vector<TMovieItem>& now,
                                   const std::vector<int>& was) const {
    std::vector<QRect> dirty;
    std::vector<bool> seen(FItems.size(), false);
    int lastIndex = -1;
    for (size_t i = 0; i < now.size(); ++i) {
        const TMovieItem& item = now[i];
        if (was[i] < 0) {
            dirty.push_back(item.Rect);
            continue;
        }
        const TMovieItem& old = FItems[was[i]];
        seen[was[i]] = true;
        // A piece that changed its place in the stacking order repaints where it lies.
        if (!old.Against(item).SameLook() || old.Rect != item.Rect || was[i] < lastIndex) {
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

// Every rectangle of a repaint has its price in Qt and in the blits. Two merge when the
// rectangle around both adds at most MergeSlackPixels to what the two cover (two that
// overlap much cover little more together, and the region keeps the parts of two that
// do not).
QRegion TMovieDisplayList::Simplify(std::vector<QRect> rects) {
    auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const QRect u = rects[i] | rects[j];
                const qint64 covered = area(rects[i]) + area(rects[j]) - area(rects[i] & rects[j]);
                if (area(u) > covered + TMovieTuning::MergeSlackPixels) continue;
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
int TMovieDisplayList::Still(const std::vector<TMovieItem>& now) const {
    size_t n = 0;
    while (n < now.size() && n < FItems.size() && now[n].Serial == FItems[n].Serial &&
           now[n].Against(FItems[n]).SameLook() && now[n].Rect == FItems[n].Rect)
        ++n;
    return int(n);
}

QRegion TMovieDisplayList::Update(const TMovieInstance* root, const QTransform& stageToDevice,
                                  const QSize& size, quint64 frame) {
    std::vector<TMovieItem> now;
    now.reserve(FItems.size());
    FSize = size;
    FFrame = frame;
    if (root && !size.isEmpty()) Collect(*root, stageToDevice, 1, TMovieColor(), now);
    FAtRest = root && !root->Playing;
    const std::vector<int> was = Match(now);
    for (size_t i = 0; i < now.size(); ++i) {
        const TMovieItem* old = was[i] >= 0 ? &FItems[was[i]] : nullptr;
        Place(now[i], old);
        // A large piece that came to rest is drawn exactly from now on: its rung goes
        // before the exact raster comes.
        if (old && old->Moving && !now[i].Moving) FRasters.Drop(old->Key(FRasters));
        now[i].Inst = nullptr;
    }
    const QRegion dirty = FAll ? QRegion(QRect(QPoint(0, 0), size)) : Compare(now, was);
    FStill = FAll ? 0 : Still(now);
    FWasAll = FAll;
    FAll = false;
    FItems = std::move(now);
    return dirty;
}

QSet<QByteArray> TMovieDisplayList::Keys() const {
    QSet<QByteArray> keys;
    for (const TMovieItem& item : FItems)
        keys.insert(item.Key(FRasters));
    return keys;
}
