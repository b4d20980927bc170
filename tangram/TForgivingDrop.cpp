/*
 * Tries the piece at each neighbouring offset, skips the places either check refuses, and returns
 * the offset that leaves the pivot nearest the pointer.
 */
#include "TForgivingDrop.h"

#include "TPlacement.h"

std::optional<TPoint> TForgivingDrop::Find(const TFitTest& Board, int32_t Selected,
                                           const TPoint& Pointer) {
    if (Selected < 0 || Selected >= static_cast<int32_t>(Board.Pieces.size())) return std::nullopt;
    std::optional<TPoint> best;
    int64_t bestDistance = 0;
    for (const TPoint& offset : Neighbours) {
        // A fresh copy each time keeps the offsets from adding up and the board unchanged.
        TPiece p = Board.Pieces[Selected];
        MoveBy(p, offset);
        if (TPlacement::PartUnder(p, Board.Targets) < 0 || !Board.Fits(p, Selected)) continue;
        const int64_t dx = int64_t(p.ScreenPivot.X) - Pointer.X;
        const int64_t dy = int64_t(p.ScreenPivot.Y) - Pointer.Y;
        const int64_t distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) best = offset, bestDistance = distance;
    }
    return best;
}
