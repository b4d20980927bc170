/*
 * Tells whether a point lies on a button by reading one pixel of an alpha mask drawn from its hit
 * look. Hits gets the mask from MaskOf, which builds it on first request and keeps it under the
 * symbol's address. Building goes over the hit layers twice: StillBounds sizes the image, then
 * DrawStill paints into it through the same transforms.
 */
#include "TMovieHitMasks.h"

#include "TMovieArt.h"
#include "TMovieSymbol.h"
#include "TMovieTextPainter.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int MaxDepth = 40;
constexpr int MaxMaskSide = 8192;

// Null for art and text, so callers must deal with those two types before dereferencing the
// result.
const std::vector<TMovieLayer>* StillLayers(const TMovieSymbol& s, TMovieSymbol::Look look) {
    if (s.Type == TMovieSymbol::Button) return &s.Looks[look];
    if (s.Type == TMovieSymbol::Clip) return &s.Timeline.Layers;
    return nullptr;
}

} // namespace

void TMovieHitMasks::DrawStill(QPainter& painter, const TMovieSymbol& symbol, const TMovieArt& art,
                               int depth) {
    // Depths 0 to 40 are drawn and deeper nesting is left out; StillBounds stops at the same
    // depth.
    if (depth > MaxDepth) return;
    if (symbol.Type == TMovieSymbol::Art) {
        art.Render(painter, symbol.File, symbol.Element);
        return;
    }
    if (symbol.Type == TMovieSymbol::Text) {
        TMovieTextPainter::Draw(painter, symbol.TextStyle, symbol.TextStyle.Text);
        return;
    }
    for (const TMovieLayer& l : *StillLayers(symbol, TMovieSymbol::Up)) {
        if (!l.Covers(1)) continue;
        const TMovieProps p = l.Evaluate(1);
        if (!p.Visible) continue;
        const QTransform saved = painter.transform();
        // The layer's transform comes first in the product, so a point goes from the child's space
        // to the parent's and then to the image.
        painter.setTransform(p.Transform(l.Symbol->Origin) * saved);
        DrawStill(painter, *l.Symbol, art, depth + 1);
        painter.setTransform(saved);
    }
}

QRectF TMovieHitMasks::StillBounds(const TMovieSymbol& symbol, int depth) {
    if (depth > MaxDepth) return {};
    if (symbol.Type == TMovieSymbol::Art) return symbol.Bounds;
    if (symbol.Type == TMovieSymbol::Text)
        return QRectF(0, 0, symbol.TextStyle.Width, symbol.TextStyle.Height);
    QRectF r;
    for (const TMovieLayer& l : *StillLayers(symbol, TMovieSymbol::Up))
        if (l.Covers(1) && l.Evaluate(1).Visible)
            r |= l.Evaluate(1)
                     .Transform(l.Symbol->Origin)
                     .mapRect(StillBounds(*l.Symbol, depth + 1));
    return r;
}

const TMovieHitMasks::TMask& TMovieHitMasks::MaskOf(const TMovieSymbol& button) {
    auto it = FMasks.find(&button);
    if (it != FMasks.end()) return *it;
    TMask mask;
    QRectF bounds;
    const auto& hit = button.Looks[TMovieSymbol::Hit];
    for (const TMovieLayer& l : hit)
        bounds |= l.Evaluate(1).Transform(l.Symbol->Origin).mapRect(StillBounds(*l.Symbol));
    const QRect box = bounds.toAlignedRect();
    // An empty or oversized box leaves Alpha null. That result is cached too, and Hits then
    // answers false for every point.
    if (!box.isEmpty() && box.width() <= MaxMaskSide && box.height() <= MaxMaskSide) {
        mask.Origin = box.topLeft();
        mask.Alpha = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        mask.Alpha.fill(Qt::transparent);
        QPainter p(&mask.Alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        for (const TMovieLayer& l : hit) {
            const QTransform saved = p.transform();
            p.setTransform(l.Evaluate(1).Transform(l.Symbol->Origin) * saved);
            DrawStill(p, *l.Symbol, FArt);
            p.setTransform(saved);
        }
        p.end();
        // Alpha8 holds one byte a pixel, which lets Hits index a scan line directly by x.
        mask.Alpha = mask.Alpha.convertToFormat(QImage::Format_Alpha8);
    }
    return *FMasks.insert(&button, mask);
}

bool TMovieHitMasks::Hits(const TMovieSymbol& button, const QPointF& local) {
    const TMask& m = MaskOf(button);
    if (m.Alpha.isNull()) return false;
    // Floor, not a plain cast: -0.5 must become -1 and miss, where truncation would give column 0.
    const int x = int(std::floor(local.x() - m.Origin.x()));
    const int y = int(std::floor(local.y() - m.Origin.y()));
    if (x < 0 || y < 0 || x >= m.Alpha.width() || y >= m.Alpha.height()) return false;
    return m.Alpha.constScanLine(y)[x] >= 128;
}
