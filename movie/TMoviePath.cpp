#include "TMoviePath.h"

#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

// Subpaths follow one another: a jump from the end of one to the start of the next is
// travelled like any other stretch.
TMoviePath::TMoviePath(const QPainterPath& path) {
    for (const QPolygonF& polygon : path.toSubpathPolygons())
        for (const QPointF& p : polygon) {
            if (!FPoints.empty() && FPoints.back() == p) continue;
            FLengths.push_back(
                FPoints.empty() ? 0 : FLengths.back() + QLineF(FPoints.back(), p).length());
            FPoints.push_back(p);
        }
    if (FPoints.empty() && path.elementCount() > 0) { // a path that stays on one spot
        FPoints.push_back(QPointF(path.elementAt(0)));
        FLengths.push_back(0);
    }
}

QPointF TMoviePath::At(double share, double* angle) const {
    if (angle) *angle = 0;
    if (FPoints.empty()) return {};
    if (FPoints.size() == 1 || !(Length() > 0)) return FPoints.front();
    const double along = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * Length();
    // The stretch [i - 1, i] holding `along`.
    size_t i = size_t(std::upper_bound(FLengths.begin(), FLengths.end(), along) - FLengths.begin());
    i = std::clamp<size_t>(i, 1, FPoints.size() - 1);
    const QPointF a = FPoints[i - 1], b = FPoints[i];
    const double span = FLengths[i] - FLengths[i - 1];
    const double t = span > 0 ? std::clamp((along - FLengths[i - 1]) / span, 0.0, 1.0) : 0;
    if (angle) {
        const double deg = std::atan2(-(b.y() - a.y()), b.x() - a.x()) * 180 / M_PI;
        *angle = deg < 0 ? deg + 360 : deg;
    }
    return a + (b - a) * t;
}
