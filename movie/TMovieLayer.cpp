/*
 * Works out how a layer's symbol stands on a frame: finds the two keys around it and blends them,
 * then lets a motion path override the blended position.
 */
#include "TMovieLayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Even speed along the path's length, not along its curve parameters.
void PlaceOnPath(const TMovieKey& key, double t, TMovieProps& props) {
    double angle = 0;
    const QPointF p = key.Measured.At(key.PathFrom + (key.PathTo - key.PathFrom) * t, &angle);
    props.X = p.x();
    props.Y = p.y();
    if (key.Orient) props.Rotation -= angle;
}

} // namespace

TMovieProps TMovieLayer::Evaluate(int frame) const {
    if (Keys.empty()) return {};
    if (frame <= Keys.front().Frame) {
        TMovieProps p = Keys.front().Props;
        if (Keys.front().HasPath && Keys.size() > 1) PlaceOnPath(Keys.front(), 0, p);
        return p;
    }
    for (size_t i = 0; i + 1 < Keys.size(); ++i) {
        const TMovieKey& a = Keys[i];
        const TMovieKey& b = Keys[i + 1];
        if (frame >= b.Frame) continue;
        // The frame lies from a.Frame up to, not including, b.Frame, so t stays below 1: keys on 1
        // and 11 give 0.5 on frame 6.
        const double t = double(frame - a.Frame) / double(b.Frame - a.Frame);
        if (!a.Tween) return a.Props;
        TMovieProps p = TMovieProps::Lerp(a.Props, b.Props, t);
        if (a.HasPath) PlaceOnPath(a, t, p);
        return p;
    }
    return Keys.back().Props;
}
