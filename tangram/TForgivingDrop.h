#pragma once

#include "TFitTest.h"
#include "TPoint.h"

#include <optional>

// A refused drop one grid unit off its place: the carried piece trails the
// pointer by up to a unit. Of the 8 neighbouring places, one where the piece,
// as turned and flipped, lies exactly on a silhouette part and the fit test
// accepts it, is taken instead.
class TForgivingDrop {
public:
    // The offset in grid units to move piece Selected of Board.Pieces by, or
    // none. With two candidates the one whose pivot lies nearest Pointer
    // (board pixels) wins; on a tie the first in Neighbours.
    static std::optional<TPoint> Find(const TFitTest& Board, int32_t Selected,
                                      const TPoint& Pointer);

    static constexpr TPoint Neighbours[8] = {{0, -1}, {1, 0}, {0, 1},  {-1, 0},
                                             {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
};
