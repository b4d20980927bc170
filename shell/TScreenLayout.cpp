#include "TScreenLayout.h"

#include "TStageFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a coordinate counts as whole: 112.5 must not become 112.4999999 and round down.
constexpr double Whole = 1e-6;

// Halves away from zero, as the platform's rescaling rounds.
int Round(double v) {
    return int(v < 0 ? -std::floor(-v + 0.5 - Whole) : std::floor(v + 0.5 + Whole));
}

} // namespace

QRectF TScreenLayout::BannerOnStage() {
    const double toStage = double(StageWidth) / 800;
    return {668 * toStage, 30 * toStage, 112 * toStage, 56 * toStage};
}

QTransform TScreenLayout::Fit(const QSizeF& stage, const QSizeF& box) {
    return TStageFit::Of(stage, box);
}

// The work area's corner and size are each rounded to the nearest pixel, as centring the
// rescaled work area did (800 x 600: 150, 113; 500 x 375), so it lies within half a pixel of
// the hole on every side; the panels draw the hole's backdrop a stage pixel inside the hole,
// so that it never shows as a line beside the work area. The banner's edges are rounded each
// to the nearest pixel, as a rescaled control's are.
TScreenLayout TScreenLayout::For(const QSize& screen, double dpr) {
    TScreenLayout l;
    l.Screen = screen;
    l.Dpr = dpr > 0 ? dpr : 1;
    const QTransform fit = Fit(QSizeF(StageWidth, StageHeight), QSizeF(screen));
    l.K = fit.m11();
    l.Ox = fit.dx();
    l.Oy = fit.dy();
    const QPointF a = l.Map(Hole.topLeft());
    l.WorkArea =
        QRect(Round(a.x()), Round(a.y()), Round(l.K * Hole.width()), Round(l.K * Hole.height()));
    const QRectF s = BannerOnStage();
    const QPointF c = l.Map(s.topLeft()), d = l.Map(s.bottomRight());
    l.Banner =
        QRect(QPoint(Round(c.x()), Round(c.y())), QPoint(Round(d.x()) - 1, Round(d.y()) - 1));
    return l;
}

QTransform TScreenLayout::StageToWindow() const {
    return QTransform(K, 0, 0, K, Ox, Oy);
}
