#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

// A motion path measured once: flattened into a polyline with the length up to each
// corner, so a place at a share of the length is a search, not a walk along the curves.
class TMoviePath {
public:
    TMoviePath() = default;
    explicit TMoviePath(const QPainterPath& path);

    double Length() const { return FLengths.empty() ? 0 : FLengths.back(); }
    // The point at `share` (0 to 1, clamped) of the length, and the direction of travel
    // there in degrees, counter-clockwise from the x axis as seen on the screen.
    QPointF At(double share, double* angle = nullptr) const;

private:
    std::vector<QPointF> FPoints;
    std::vector<double> FLengths; // from the start to each point
};
