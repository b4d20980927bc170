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
    const double u = P.X;
    const double v = P.Y;
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    P.X = static_cast<int32_t>(RoundHalfEven(c * u - s * v));
    P.Y = static_cast<int32_t>(RoundHalfEven(s * u + c * v));
}

int64_t Side(const TPoint& A, const TPoint& B, const TPoint& P) {
    return (int64_t(B.X) - A.X) * (int64_t(P.Y) - A.Y) -
           (int64_t(P.X) - A.X) * (int64_t(B.Y) - A.Y);
}

bool InSegmentBox(const TPoint& P, const TPoint& A, const TPoint& B) {
    return std::min(A.X, B.X) <= P.X && P.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= P.Y &&
           P.Y <= std::max(A.Y, B.Y);
}
