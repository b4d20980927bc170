/*
 * Turns the tree of movie instances into a flat list of items and repaints only where that list
 * changed. Update collects the visible leaves in stacking order, places each in device pixels,
 * compares them with the previous list and returns the dirty region; Paint then draws the stored
 * list within a region. Update therefore has to run before Paint for a change to show. A new
 * document or size drops the list and makes the next Update return the whole area.
 */
#include "TMovieRenderer.h"

#include "TMovieDocument.h"
#include "TMovieInstance.h"

#include <QHash>
#include <QPainter>

void TMovieRenderer::SetDocument(const TMovieDocument* document) {
    FDoc = document;
    FBackground = document ? document->Background : QColor(Qt::white);
    FRasters.SetArt(document ? &document->Art : nullptr);
    // The items point at symbols of the previous document, so they must not outlive the switch.
    FItems.clear();
    FAll = true;
}

void TMovieRenderer::SetSize(const QSize& size) {
    if (size == FSize) return;
    FSize = size;
    FRasters.Clear();
    FItems.clear();
    FAll = true;
}

QTransform TMovieRenderer::StageToDevice() const {
    if (!FDoc) return {};
    return QTransform::fromScale(FSize.width() / FDoc->Stage.width(),
                                 FSize.height() / FDoc->Stage.height());
}

// Fully transparent and hidden pieces are left out: they cost nothing to paint.
void TMovieRenderer::Collect(const TMovieInstance& inst, const QTransform& parent, double alpha,
                             const TMovieColor& color, std::vector<TItem>& out) const {
    if (!inst.Props.Visible) return;
    // The instance's own matrix applies before its parent's; alpha multiplies down the tree in the
    // same way, so a clip at zero removes its whole subtree.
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
        out.push_back(std::move(item));
        return;
    }
    // Children are added in order, depth first; Paint follows this order, so later ones cover
    // earlier ones.
    for (const auto& child : inst.Children)
        if (child) Collect(*child, device, a, c, out);
}

void TMovieRenderer::Place(TItem& item, const TItem* before) const {
    const QTransform& d = item.Device;
    // Only the linear part is compared with the last Update: a sliding piece stays exact, one that
    // scales or turns uses the ladder, and a new piece starts out exact if it fits.
    const bool turned =
        before && (before->Device.m11() != d.m11() || before->Device.m12() != d.m12() ||
                   before->Device.m21() != d.m21() || before->Device.m22() != d.m22());
    item.Moving = turned || !TMovieRasters::FitsExact(*item.Symbol, d);
    if (item.Moving) {
        const QRectF local = TMovieRasters::LocalBounds(*item.Symbol);
        // The extra pixels leave room for edges softened by resampling.
        item.Rect = d.mapRect(local).toAlignedRect().adjusted(-2, -2, 2, 2);
    } else {
        item.Rect = TMovieRasters::ExactRect(*item.Symbol, d);
        // Taken before the clipping below: a piece starting at x = -10 must still be drawn from
        // -10, though its visible rectangle starts at 0.
        item.At = item.Rect.topLeft();
    }
    item.Rect &= QRect(QPoint(0, 0), FSize);
}

QRegion TMovieRenderer::Compare(const std::vector<TItem>& now) const {
    QHash<quint64, int> before;
    before.reserve(int(FItems.size()));
    for (int i = 0; i < int(FItems.size()); ++i)
        before.insert(FItems[i].Serial, i);
    QRegion dirty;
    int lastIndex = -1;
    QHash<quint64, bool> seen;
    for (const TItem& item : now) {
        auto it = before.constFind(item.Serial);
        if (it == before.constEnd()) {
            dirty += item.Rect;
            continue;
        }
        const TItem& old = FItems[*it];
        seen.insert(item.Serial, true);
        // A piece that changed its place in the stacking order repaints where it lies.
        if (!old.SameLook(item) || old.Rect != item.Rect || *it < lastIndex)
            dirty += old.Rect, dirty += item.Rect;
        // When the order A B C becomes C A B, C raises this to 2, and A (0) and B (1) then fall
        // below it and repaint, which covers their overlaps with C.
        lastIndex = std::max(lastIndex, *it);
    }
    // Pieces that are gone leave their old rectangle to be repainted.
    for (const TItem& old : FItems)
        if (!seen.contains(old.Serial)) dirty += old.Rect;
    return dirty;
}

QRegion TMovieRenderer::Update(const TMovieInstance* root) {
    std::vector<TItem> now;
    if (FDoc && root && !FSize.isEmpty()) Collect(*root, StageToDevice(), 1, TMovieColor(), now);
    QHash<quint64, const TItem*> before;
    for (const TItem& old : FItems)
        before.insert(old.Serial, &old);
    // Placing comes before Compare, which reads the rectangles, and before FItems is replaced,
    // since the table points into it.
    for (TItem& item : now)
        Place(item, before.value(item.Serial, nullptr));
    QRegion dirty = FAll ? QRegion(QRect(QPoint(0, 0), FSize)) : Compare(now);
    FAll = false;
    FItems = std::move(now);
    return dirty;
}

void TMovieRenderer::Paint(QPainter& painter, const QRegion& region) {
    painter.setClipRegion(region, Qt::IntersectClip);
    for (const QRect& r : region)
        painter.fillRect(r, FBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TItem& item : FItems) {
        // A piece touching the region is drawn whole, and the clip set above keeps the pixels
        // outside unchanged.
        if (item.Rect.isEmpty() || !region.intersects(item.Rect)) continue;
        // Opacity is applied here and is not part of the raster, so a fade reuses the same image.
        painter.setOpacity(item.Alpha);
        if (item.Moving) {
            if (const QImage* image =
                    FRasters.Ladder(*item.Symbol, item.Text, item.Device, item.Color)) {
                painter.setTransform(TMovieRasters::LadderTransform(*item.Symbol, item.Device));
                painter.drawImage(0, 0, *image);
                // Exact pieces are drawn in plain device pixels, so the ladder's matrix must not
                // carry over to the next item.
                painter.resetTransform();
            }
        } else if (const QImage* image =
                       FRasters.Exact(*item.Symbol, item.Text, item.Device, item.Color)) {
            painter.drawImage(item.At, *image);
        }
    }
    painter.setOpacity(1);
}
