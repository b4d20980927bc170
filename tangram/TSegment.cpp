/*
 * Decides how two edges lie to each other from the signs of cross products: SegmentsMeet asks
 * SideProduct about each segment's ends against the other's line. CollinearOverlap settles the
 * case of one shared line, where those signs are all 0.
 */
#include "TSegment.h"

#include "Arith.h"

#include <algorithm>
#include <limits>
#include <utility>

int64_t SideProduct(const TSegment& S, const TPoint& P, const TPoint& Q, bool& OnLine) {
    int64_t r = 0;
    const int64_t p = Side(S.A, S.B, P), q = Side(S.A, S.B, Q);
    // Only the sign is ever asked for; a product beyond 64 bits keeps it.
    if (__builtin_mul_overflow(p, q, &r))
        r = (p < 0) == (q < 0) ? std::numeric_limits<int64_t>::max()
                               : std::numeric_limits<int64_t>::min();
    // A segment without length gives 0 for any points, which says nothing about a line.
    OnLine = r == 0 && !(S.A == S.B);
    return r;
}

int64_t SlopeKey(const TSegment& S) {
    if (S.A.X == S.B.X) return 10000000000LL;
    // Running the other way negates both differences and keeps the quotient: (0,0) to (4,2) and
    // back both give 0.5, key 5.
    const double slope = double(int64_t(S.B.Y) - S.A.Y) / double(int64_t(S.B.X) - S.A.X);
    return RoundHalfEven(slope * 10);
}

bool SegmentsMeet(const TSegment& S1, const TSegment& S2, bool& Touching, bool& Parallel) {
    Touching = false;
    Parallel = false;
    bool onLine = false;
    const int64_t r1 = SideProduct(S1, S2.A, S2.B, onLine);
    if (onLine) Touching = true;
    const int64_t r2 = SideProduct(S2, S1.A, S1.B, onLine);
    if (onLine) Touching = true;
    const bool meet = r1 <= 0 && r2 <= 0;
    if (meet && SlopeKey(S1) == SlopeKey(S2)) Parallel = true;
    return meet;
}

bool CollinearOverlap(TSegment S1, TSegment S2) {
    const bool horizontal = S1.A.Y == S1.B.Y;
    auto span = [horizontal](const TSegment& s) {
        const int32_t a = horizontal ? s.A.X : s.A.Y, b = horizontal ? s.B.X : s.B.Y;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    auto [lo1, hi1] = span(S1);
    auto [lo2, hi2] = span(S2);
    if (lo1 > lo2) {
        std::swap(lo1, lo2);
        std::swap(hi1, hi2);
    }
    // Spans 0 to 4 and 4 to 9 give 4 > 4, no overlap; 0 to 4 and 3 to 9 give 4 > 3.
    return hi1 > lo2;
}
