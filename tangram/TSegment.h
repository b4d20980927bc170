#pragma once

#include "TPoint.h"

#include <cstdint>

// An edge of a piece during the fit test, in pixels.
struct TSegment {
    TPoint A;
    TPoint B;
};

// Side(S, P) x Side(S, Q) in 64 bits: negative when P and Q lie strictly on
// opposite sides of S's line, positive on the same side, 0 when either lies
// on it. OnLine is true exactly when the product is 0 and S has length.
int64_t SideProduct(const TSegment& S, const TPoint& P, const TPoint& Q, bool& OnLine);

// A direction key: 1e10 for vertical segments, otherwise ten times the slope
// rounded half to even, so segments of one direction share a key whichever
// way each runs.
int64_t SlopeKey(const TSegment& S);

// Whether the closed segments meet. Touching: an end point lies on the other
// segment's line (shared ends, an end on the other, or all four on one line,
// in which case they "meet" even when disjoint on it). Parallel: they meet
// and share a direction key.
bool SegmentsMeet(const TSegment& S1, const TSegment& S2, bool& Touching, bool& Parallel);

// For two segments on one line: whether they share a stretch of positive
// length. Segments that only touch end to end do not overlap.
bool CollinearOverlap(TSegment S1, TSegment S2);
