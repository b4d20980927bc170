#include "TPieceGlide.h"

#include <algorithm>
#include <cmath>

namespace {

bool SameShapeAbout(const TPiece& a, const TPiece& b) {
    if (a.PointCount != b.PointCount) return false;
    for (int i = 0; i < a.PointCount; ++i)
        if (a.Points[i].X - a.Pivot.X != b.Points[i].X - b.Pivot.X ||
            a.Points[i].Y - a.Pivot.Y != b.Points[i].Y - b.Pivot.Y)
            return false;
    return true;
}

} // namespace

// Corner i of From becomes corner i of To: the orientation is found among the
// 16 a piece has, so the glide turns the piece rather than bending it.
TPieceGlide::TPieceGlide(const TPiece& From, const TPiece& To) : From(From), To(To) {
    TPiece p = From;
    for (int flip = 0; flip < 2 && !FRigid; ++flip) {
        TPiece q = p;
        for (int turn = 0; turn < 8 && !FRigid; ++turn) {
            TPiece r = q;
            if (flip) Mirror(r);
            if (SameShapeAbout(r, To))
                FRigid = true, FTurns = turn > 4 ? turn - 8 : turn;
            else
                RotateStep(q);
        }
        FFlip = flip == 1;
    }
    if (!FRigid) FFlip = false;
}

// The turned positions are grid approximations: what the exact turn misses of
// To's corners is added in step with the motion, so the last frame is To.
QPolygonF TPieceGlide::At(double Progress) const {
    const double t = std::clamp(Progress, 0.0, 1.0);
    const double ease = t * t * (3 - 2 * t);
    QPolygonF outline;
    const double px = From.ScreenPivot.X + (To.ScreenPivot.X - From.ScreenPivot.X) * ease;
    const double py = From.ScreenPivot.Y + (To.ScreenPivot.Y - From.ScreenPivot.Y) * ease;
    const auto rigid = [this](int i, double e) {
        const double angle = FTurns * 0.7853981633974483 * e;
        const double c = std::cos(angle), s = std::sin(angle), sx = FFlip ? 1 - 2 * e : 1;
        const double x = From.ScreenPoints[i].X - From.ScreenPivot.X;
        const double y = From.ScreenPoints[i].Y - From.ScreenPivot.Y;
        return QPointF(sx * (c * x - s * y), s * x + c * y);
    };
    for (int i = 0; i < From.PointCount; ++i) {
        const TPoint &a = From.ScreenPoints[i], &b = To.ScreenPoints[i];
        if (!FRigid) {
            outline << QPointF(a.X + (b.X - a.X) * ease, a.Y + (b.Y - a.Y) * ease);
            continue;
        }
        const QPointF miss = QPointF(b.X - To.ScreenPivot.X, b.Y - To.ScreenPivot.Y) - rigid(i, 1);
        outline << QPointF(px, py) + rigid(i, ease) + miss * ease;
    }
    return outline;
}
