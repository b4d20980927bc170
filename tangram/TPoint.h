#pragma once

#include <cstdint>

// A point of the board: grid units or pixels, Y growing downwards.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Coordinates come from puzzle texts and are not bounded: sums and products
// of them wrap around instead of overflowing, so absurd input gives absurd
// places, never undefined behaviour.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Adds Q to P component-wise.
void AddPoint(TPoint& P, const TPoint& Q);

// Turns P about (0, 0) by Angle radians; each coordinate is rounded to the
// nearest integer with halves going to the even one.
void RotatePoint(TPoint& P, double Angle);

// The cross product when it does not fit in 64 bits, held at the limit of its sign.
int64_t WideSide(int64_t bx, int64_t by, int64_t px, int64_t py);

// Cross product of A->B and A->P: zero when P lies on the line through A and
// B, opposite signs for points on opposite sides. Formed exactly; a value
// beyond 64 bits (coordinates far off any board) is held at the 64-bit limit
// of its sign.
inline int64_t Side(const TPoint& A, const TPoint& B, const TPoint& P) {
    const int64_t bx = int64_t(B.X) - A.X, by = int64_t(B.Y) - A.Y;
    const int64_t px = int64_t(P.X) - A.X, py = int64_t(P.Y) - A.Y;
    int64_t m1, m2, c;
    if (!__builtin_mul_overflow(bx, py, &m1) && !__builtin_mul_overflow(px, by, &m2) &&
        !__builtin_sub_overflow(m1, m2, &c))
        return c;
    return WideSide(bx, by, px, py);
}

// True when P lies in the closed bounding box of A and B.
bool InSegmentBox(const TPoint& P, const TPoint& A, const TPoint& B);
