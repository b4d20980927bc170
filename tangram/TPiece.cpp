/*
 * Moves, turns, mirrors, copies, draws and hit-tests a piece. Points and Pivot are the grid
 * coordinates that changes work on; ScreenPoints and ScreenPivot are their pixel counterparts,
 * rebuilt by UpdateScreen at the end of each change. Drawing and PointInPiece read only the
 * pixels, so code that edits Points directly must call UpdateScreen too.
 */
#include "TPiece.h"

#include "Arith.h"
#include "TCanvas.h"

#include <QPoint>

namespace {

// Grid 3 with scale 20 and origin 100 gives pixel 160.
TPoint ToScreen(const TPiece& piece, const TPoint& p) {
    return {WrapAdd(WrapMul(p.X, piece.Scale), piece.Origin.X),
            WrapAdd(WrapMul(p.Y, piece.Scale), piece.Origin.Y)};
}

} // namespace

void UpdateScreen(TPiece& Piece) {
    for (int i = 0; i < Piece.PointCount; ++i)
        Piece.ScreenPoints[i] = ToScreen(Piece, Piece.Points[i]);
    Piece.ScreenPivot = ToScreen(Piece, Piece.Pivot);
}

void MoveBy(TPiece& Piece, const TPoint& Offset) {
    for (int i = 0; i < Piece.PointCount; ++i)
        AddPoint(Piece.Points[i], Offset);
    AddPoint(Piece.Pivot, Offset);
    UpdateScreen(Piece);
}

void MoveTo(TPiece& Piece, const TPoint& Point) {
    MoveBy(Piece, {WrapSub(Point.X, Piece.Pivot.X), WrapSub(Point.Y, Piece.Pivot.Y)});
}

void RotateStep(TPiece& Piece) {
    const TPoint back = Piece.Pivot;
    // The corners are shifted so that the pivot lies at the origin for the turn, then shifted
    // back; the pivot itself stays where it is.
    const TPoint there = {WrapSub(0, back.X), WrapSub(0, back.Y)};
    for (int i = 0; i < Piece.PointCount; ++i) {
        AddPoint(Piece.Points[i], there);
        RotatePoint(Piece.Points[i], RotateStepAngle);
        AddPoint(Piece.Points[i], back);
    }
    UpdateScreen(Piece);
}

void Mirror(TPiece& Piece) {
    // Reflects X about the pivot: with the pivot at 5, 3 becomes 7. The corners then run round the
    // piece the other way.
    for (int i = 0; i < Piece.PointCount; ++i)
        Piece.Points[i].X = WrapSub(WrapMul(2, Piece.Pivot.X), Piece.Points[i].X);
    UpdateScreen(Piece);
}

void AssignPiece(TPiece& Dest, const TPiece& Source) {
    Dest.PointCount = Source.PointCount;
    for (int i = 0; i < Source.PointCount; ++i) {
        Dest.Points[i] = Source.Points[i];
        Dest.ScreenPoints[i] = Source.ScreenPoints[i];
    }
    Dest.Pivot = Source.Pivot;
    Dest.ScreenPivot = Source.ScreenPivot;
    Dest.Color = Source.Color;
    Dest.Scale = Source.Scale;
    Dest.Movable = Source.Movable;
    Dest.Origin = Source.Origin;
    Dest.Shown = Source.Shown;
    // The copy is never carried, whereas plain assignment of a TPiece keeps the flag.
    Dest.Carried = false;
}

void DrawPiece(const TPiece& Piece, TCanvas& Canvas) {
    if (!Piece.Shown) return;
    Canvas.Pen.Width = Piece.Carried ? 2 : 1;
    Canvas.Pen.Color = 0x808080;
    Canvas.Brush.Color = Piece.Color;
    QPoint points[TPiece::MaxPoints];
    for (int i = 0; i < Piece.PointCount; ++i)
        points[i] = QPoint(Piece.ScreenPoints[i].X, Piece.ScreenPoints[i].Y);
    Canvas.Polygon(points, Piece.PointCount);
}

int PointInPiece(const TPiece& Piece, const TPoint& P) {
    // Holds the side P had of the edge before. Inside a convex outline P lies on the same side of
    // every edge, whichever way the corners run, so a change of sign means outside. The test
    // relies on the piece being convex.
    int64_t previous = 0;
    for (int i = 0; i < Piece.PointCount; ++i) {
        const TPoint& a = Piece.ScreenPoints[i];
        const TPoint& b = Piece.ScreenPoints[(i + 1) % Piece.PointCount];
        if (P == a) return piCorner;
        const int64_t c = Side(a, b, P);
        if (c == 0) {
            if (!InSegmentBox(P, a, b)) return piOutside;
            return P == b ? piCorner : piEdge;
        }
        // Only the signs matter; comparing them cannot overflow as the product could.
        if ((c < 0 && previous > 0) || (c > 0 && previous < 0)) return piOutside;
        previous = c;
    }
    return piInside;
}

void TurnAndFlip(TPiece& Piece, int32_t Rotation, int32_t Flip) {
    // Rotation 3 makes five steps and 0 makes eight, not none. The mirror comes after the steps,
    // since flipping first would in general give another position.
    const int32_t steps = 8 - Mod(Rotation, 8);
    for (int32_t k = 0; k < steps; ++k)
        RotateStep(Piece);
    if (Flip > 0) Mirror(Piece);
}
