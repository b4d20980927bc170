#pragma once

#include "TPiece.h"

#include <QPolygonF>

// A piece moving from one place and orientation to another, for the eye only:
// the pivot slides, the piece turns the short way round and, when it lands
// mirrored, narrows to a line and widens again flipped.
class TPieceGlide {
public:
    TPieceGlide() = default;
    TPieceGlide(const TPiece& From, const TPiece& To);

    // The outline at Progress 0 (From) to 1 (To), in board pixels.
    QPolygonF At(double Progress) const;

    TPiece From, To;

private:
    int FTurns = 0; // eighths, clockwise; negative anticlockwise
    bool FFlip = false;
    bool FRigid = false; // the two are one piece turned and flipped
};
