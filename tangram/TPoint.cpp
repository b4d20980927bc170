/*
 * Does integer point arithmetic: wrapped sums, rotation rounded back to whole coordinates, and a
 * cross product and box test for a point against a segment.
 */
#include "TPoint.h"

#include "Arith.h"

#include <algorithm>
#include <cmath>
#include <limits>

void AddPoint(TPoint& P, const TPoint& Q) {
    P.X = WrapAdd(P.X, Q.X);
    P.Y = WrapAdd(P.Y, Q.Y);
}

void RotatePoint(TPoint& P, double Angle) {
    // Both old coordinates are kept, since P.X is overwritten before P.Y is worked out.
    const double u = P.X;
    const double v = P.Y;
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    P.X = static_cast<int32_t>(RoundHalfEven(c * u - s * v));
    P.Y = static_cast<int32_t>(RoundHalfEven(s * u + c * v));
}

int64_t WideSide(int64_t bx, int64_t by, int64_t px, int64_t py) {
    using Wide = __int128;
    // Differences of 32-bit coordinates stay below 2^32 in size, so 128 bits hold both products
    // and their difference exactly.
    const Wide c = Wide(bx) * py - Wide(px) * by;
    return static_cast<int64_t>(std::clamp<Wide>(c, std::numeric_limits<int64_t>::min(),
                                                 std::numeric_limits<int64_t>::max()));
}

bool InSegmentBox(const TPoint& P, const TPoint& A, const TPoint& B) {
    return std::min(A.X, B.X) <= P.X && P.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= P.Y &&
           P.Y <= std::max(A.Y, B.Y);
}
