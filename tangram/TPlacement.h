#pragma once

#include "TPiece.h"

#include <optional>
#include <vector>

// Where a piece lies against the silhouette, compared by pixel corners: two
// pieces lie on each other when their corner sets are equal, whatever the
// order the corners are listed in.
class TPlacement {
public:
    static bool SameCorners(const TPiece& A, const TPiece& B);
    // The index of the first part P lies exactly on, or -1.
    static int PartUnder(const TPiece& P, const std::vector<TPiece>& Parts);
    // Piece turned and flipped (from Home, its tray state) so that it lies
    // exactly on Part, when one of its 16 orientations does.
    static std::optional<TPiece> OntoPart(const TPiece& Home, const TPiece& Part);
};
