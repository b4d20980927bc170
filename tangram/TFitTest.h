#pragma once

#include "TPiece.h"

#include <cstdint>
#include <vector>

// The fit test: whether a piece may be dropped where it lies. It looks at the
// silhouette's parts, the pieces where they lie and the tray's edge, all in
// pixels, and changes nothing. It holds references: it lives no longer than
// the lists it was made over.
struct TFitTest {
    const std::vector<TPiece>& Pieces;
    const std::vector<TPiece>& Targets;
    int32_t TrayLeft;

    // Piece Index of Pieces lying as P (its own entry in Pieces is never an
    // obstacle): every stage below in turn.
    bool Fits(const TPiece& P, int32_t Index) const;

    // Inside or on the border of at least one part.
    bool OnSilhouette(const TPoint& Point) const;
    // Every corner on the silhouette; different corners may lie in different
    // parts.
    bool CornersOnSilhouette(const TPiece& P) const;
    // Against each piece left of the tray's edge: outlines may touch at points
    // and share at most one stretch, never cross, and at most two corners of P
    // may lie in or on it.
    bool ClearOfPlacedPieces(const TPiece& P, int32_t Index) const;
    // Against every piece, tray included, and through the first corners only:
    // neither corner strictly inside the other piece. A covered piece whose
    // first corner lies on the covering one's outline passes.
    bool NotNested(const TPiece& P, int32_t Index) const;
};
