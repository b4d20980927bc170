#pragma once

#include "TColor.h"
#include "TPoint.h"

#include <cstdint>

class TCanvas;

// One tangram polygon: corners in grid units and in pixels of the board, with
// its own mapping from grid units to pixels (Origin, Scale).
class TPiece {
public:
    // The record's room for corners; nothing ever writes beyond it.
    static constexpr int MaxPoints = 5;

    TPoint Points[MaxPoints];
    TPoint ScreenPoints[MaxPoints];
    TPoint Pivot;
    TPoint ScreenPivot;
    TPoint Origin;
    int32_t PointCount = 0;
    TColor Color = 0;
    int32_t Scale = 0;
    bool Carried = false;
    bool Movable = false;
    bool Shown = false;
};

// The angle of one turn, an eighth of a full turn.
constexpr double RotateStepAngle = 0.7853981633974483;

// Classification of a pixel point against a piece's polygon.
enum : int { piOutside = 1, piInside = 2, piCorner = 3, piEdge = 4 };

void UpdateScreen(TPiece& Piece);
void MoveBy(TPiece& Piece, const TPoint& Offset);
void MoveTo(TPiece& Piece, const TPoint& Point);
// Turns 45 degrees about Pivot, clockwise on the screen; each step starts
// from the corners the previous one left, already rounded.
void RotateStep(TPiece& Piece);
// Reflects the corners in the vertical line through Pivot.
void Mirror(TPiece& Piece);
// Copies Source over Dest; Dest is never left carried.
void AssignPiece(TPiece& Dest, const TPiece& Source);
void DrawPiece(const TPiece& Piece, TCanvas& Canvas);
// 1 outside, 2 strictly inside, 3 on a corner, 4 on an edge. Valid for convex
// polygons listed in either order; a point on an edge's line beyond its ends
// is outside.
int PointInPiece(const TPiece& Piece, const TPoint& P);

// The orientation a pieces or figures row asks for: 8 - (Rotation mod 8) turns
// (the mod keeping the sign, so 0 is a full turn and -1 nine turns), then a
// mirror when Flip is above 0.
void TurnAndFlip(TPiece& Piece, int32_t Rotation, int32_t Flip);
