#include "THint.h"

#include "TPlacement.h"

#include <algorithm>

namespace {

bool InPlayArea(const TFitTest& b, size_t i) {
    return b.Pieces[i].ScreenPivot.X < b.TrayLeft;
}

} // namespace

// A part is covered by the first piece, in piece order, that lies on it; a
// second piece on the same part is not in place.
std::vector<bool> THint::InPlace(const TFitTest& Board, std::vector<bool>& Covered) {
    std::vector<bool> inPlace(Board.Pieces.size(), false);
    Covered.assign(Board.Targets.size(), false);
    for (size_t i = 0; i < Board.Pieces.size(); ++i) {
        if (!Board.Pieces[i].Shown || !InPlayArea(Board, i)) continue;
        for (size_t j = 0; j < Board.Targets.size(); ++j)
            if (!Covered[j] && TPlacement::SameCorners(Board.Pieces[i], Board.Targets[j])) {
                Covered[j] = inPlace[i] = true;
                break;
            }
    }
    return inPlace;
}

int THint::MisplacedCount(const TFitTest& Board) {
    std::vector<bool> covered;
    const std::vector<bool> inPlace = InPlace(Board, covered);
    int n = 0;
    for (size_t i = 0; i < Board.Pieces.size(); ++i)
        n += Board.Pieces[i].Shown && InPlayArea(Board, i) && !inPlace[i];
    return n;
}

THintMove THint::Next(const TFitTest& Board, const std::vector<TPiece>& HomePieces) {
    std::vector<bool> covered;
    const std::vector<bool> inPlace = InPlace(Board, covered);
    for (size_t i = 0; i < Board.Pieces.size(); ++i) {
        const TPiece& piece = Board.Pieces[i];
        if (!piece.Shown || !piece.Movable || InPlayArea(Board, i)) continue;
        for (size_t j = 0; j < Board.Targets.size(); ++j) {
            if (covered[j]) continue;
            const auto to = TPlacement::OntoPart(HomePieces[i], Board.Targets[j]);
            if (to && Board.Fits(*to, static_cast<int32_t>(i)))
                return {THintMove::Place, static_cast<int32_t>(i), *to};
        }
    }
    // Nothing fits: first what lies wrong, then, when every placed piece is
    // in place and still nothing fits (a part inside another), the last one.
    int32_t home = -1;
    for (size_t i = 0; i < Board.Pieces.size() && home < 0; ++i)
        if (Board.Pieces[i].Shown && InPlayArea(Board, i) && !inPlace[i])
            home = static_cast<int32_t>(i);
    if (home < 0 && std::find(covered.begin(), covered.end(), false) != covered.end())
        for (size_t i = 0; i < Board.Pieces.size(); ++i)
            if (Board.Pieces[i].Shown && InPlayArea(Board, i)) home = static_cast<int32_t>(i);
    if (home < 0) return {};
    TPiece to;
    AssignPiece(to, HomePieces[home]);
    return {THintMove::SendHome, home, to};
}
