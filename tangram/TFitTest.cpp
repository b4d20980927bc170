#include "TFitTest.h"

#include "TSegment.h"

#include <algorithm>

namespace {

TSegment Edge(const TPiece& piece, int k) {
    const int previous = k == 0 ? piece.PointCount - 1 : k - 1;
    return {piece.ScreenPoints[previous], piece.ScreenPoints[k]};
}

struct TBox {
    TPoint Min, Max;
};

TBox Bounds(const TPiece& piece) {
    TBox box{piece.ScreenPoints[0], piece.ScreenPoints[0]};
    for (int i = 1; i < piece.PointCount; ++i) {
        box.Min.X = std::min(box.Min.X, piece.ScreenPoints[i].X);
        box.Min.Y = std::min(box.Min.Y, piece.ScreenPoints[i].Y);
        box.Max.X = std::max(box.Max.X, piece.ScreenPoints[i].X);
        box.Max.Y = std::max(box.Max.Y, piece.ScreenPoints[i].Y);
    }
    return box;
}

// Two pieces whose closed bounding boxes are apart can neither cross, share a
// stretch of outline, hold each other's corners, nor lie inside each other:
// the checks would pass them anyway, so they are not run. (Collinear edges
// that are apart on their line "meet" but never overlap.)
bool Apart(const TBox& a, const TBox& b) {
    return a.Max.X < b.Min.X || b.Max.X < a.Min.X || a.Max.Y < b.Min.Y || b.Max.Y < a.Min.Y;
}

// OverlapCount: the stretches P already shares with Q; a second one fails.
bool EdgesClear(const TPiece& P, int k, const TPiece& Q, int32_t& OverlapCount) {
    const TSegment e = Edge(P, k);
    for (int j = 0; j < Q.PointCount; ++j) {
        const TSegment f = Edge(Q, j);
        bool touching, parallel;
        if (!SegmentsMeet(e, f, touching, parallel)) continue;
        if (!touching) return false;
        if (parallel && CollinearOverlap(e, f) && ++OverlapCount > 1) return false;
    }
    return true;
}

} // namespace

bool TFitTest::Fits(const TPiece& P, int32_t Index) const {
    return CornersOnSilhouette(P) && ClearOfPlacedPieces(P, Index) && NotNested(P, Index) &&
           OnSilhouette(P.ScreenPivot);
}

bool TFitTest::OnSilhouette(const TPoint& Point) const {
    return std::any_of(Targets.begin(), Targets.end(),
                       [&](const TPiece& part) { return PointInPiece(part, Point) != piOutside; });
}

bool TFitTest::CornersOnSilhouette(const TPiece& P) const {
    for (int k = 0; k < P.PointCount; ++k)
        if (!OnSilhouette(P.ScreenPoints[k])) return false;
    return true;
}

bool TFitTest::ClearOfPlacedPieces(const TPiece& P, int32_t Index) const {
    const TBox box = Bounds(P);
    for (size_t q = 0; q < Pieces.size(); ++q) {
        const TPiece& Q = Pieces[q];
        if (static_cast<int32_t>(q) == Index || Q.ScreenPivot.X >= TrayLeft) continue;
        if (Apart(box, Bounds(Q))) continue;
        int32_t OverlapCount = 0, HitCount = 0;
        for (int k = 0; k < P.PointCount; ++k) {
            if (!EdgesClear(P, k, Q, OverlapCount)) return false;
            if (PointInPiece(Q, P.ScreenPoints[k]) != piOutside && ++HitCount > 2) return false;
        }
    }
    return true;
}

bool TFitTest::NotNested(const TPiece& P, int32_t Index) const {
    const TBox box = Bounds(P);
    for (size_t q = 0; q < Pieces.size(); ++q) {
        if (static_cast<int32_t>(q) == Index) continue;
        const TPiece& Q = Pieces[q];
        if (Apart(box, Bounds(Q))) continue;
        if (PointInPiece(Q, P.ScreenPoints[0]) == piInside) return false;
        if (PointInPiece(P, Q.ScreenPoints[0]) == piInside) return false;
    }
    return true;
}
