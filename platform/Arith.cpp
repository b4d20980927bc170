/*
 * Integer rounding helpers; RoundHalfEven relies on the default floating-point rounding mode,
 * where 2.5 gives 2.
 */
#include "Arith.h"

#include <cmath>

int64_t RoundHalfEven(double value) {
    return static_cast<int64_t>(std::nearbyint(value));
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const int64_t num = product < 0 ? -product : product;
    const int64_t den = c < 0 ? -static_cast<int64_t>(c) : c;
    // Half the divisor is added to magnitudes, so signs round alike: 7/2 gives 4, -7/2 gives -4.
    const int64_t q = (num + den / 2) / den;
    return static_cast<int32_t>(negative ? -q : q);
}
