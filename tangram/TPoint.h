#pragma once

#include <cstdint>

// A point of the board: grid units or pixels, Y growing downwards.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Adds Q to P component-wise.
void AddPoint(TPoint& P, const TPoint& Q);

// Turns P about (0, 0) by Angle radians; each coordinate is rounded to the
// nearest integer with halves going to the even one.
void RotatePoint(TPoint& P, double Angle);

// Cross product of A->B and A->P: zero when P lies on the line through A and
// B, opposite signs for points on opposite sides. Formed in 64 bits so it
// cannot overflow for any 32-bit coordinates.
int64_t Side(const TPoint& A, const TPoint& B, const TPoint& P);

// True when P lies in the closed bounding box of A and B.
bool InSegmentBox(const TPoint& P, const TPoint& A, const TPoint& B);
