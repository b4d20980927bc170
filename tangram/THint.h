#pragma once

#include "TFitTest.h"
#include "TPiece.h"

#include <cstdint>
#include <vector>

// One press of the hint: a piece from the tray onto an uncovered part where
// the fit test accepts it, or, when no piece fits anywhere, one misplaced
// piece back home. A piece lying exactly on a part no other piece covers is
// in place and is never moved.
struct THintMove {
    enum TKind { None, Place, SendHome };
    TKind Kind = None;
    int32_t Piece = -1;
    TPiece To; // the piece as it will lie
};

class THint {
public:
    // Looks at the board as it lies, HomePieces holding each piece's tray
    // place (same indices as Board.Pieces); no piece may be carried.
    static THintMove Next(const TFitTest& Board, const std::vector<TPiece>& HomePieces);
    // Pieces in the play area that are not in place.
    static int MisplacedCount(const TFitTest& Board);

private:
    static std::vector<bool> InPlace(const TFitTest& Board, std::vector<bool>& Covered);
};
