#include "TPlacement.h"

bool TPlacement::SameCorners(const TPiece& A, const TPiece& B) {
    if (A.PointCount != B.PointCount) return false;
    for (int i = 0; i < A.PointCount; ++i) {
        bool found = false;
        for (int j = 0; j < B.PointCount && !found; ++j)
            found = A.ScreenPoints[i] == B.ScreenPoints[j];
        if (!found) return false;
    }
    return true;
}

int TPlacement::PartUnder(const TPiece& P, const std::vector<TPiece>& Parts) {
    for (size_t j = 0; j < Parts.size(); ++j)
        if (SameCorners(P, Parts[j])) return static_cast<int>(j);
    return -1;
}

// Congruent pieces share their pivot's place in the shape (the midpoint of a
// hypotenuse, or the centre), so the pivot goes onto the part's pivot and only
// the orientation is searched.
std::optional<TPiece> TPlacement::OntoPart(const TPiece& Home, const TPiece& Part) {
    if (Home.PointCount != Part.PointCount || Home.Scale <= 0) return std::nullopt;
    TPiece p;
    AssignPiece(p, Home);
    MoveTo(p, {(Part.ScreenPivot.X - p.Origin.X) / p.Scale,
               (Part.ScreenPivot.Y - p.Origin.Y) / p.Scale});
    if (!(p.ScreenPivot == Part.ScreenPivot)) return std::nullopt;
    for (int flip = 0; flip < 2; ++flip) {
        for (int turn = 0; turn < 8; ++turn) {
            if (SameCorners(p, Part)) return p;
            RotateStep(p);
        }
        Mirror(p);
    }
    return std::nullopt;
}
