#pragma once

#include <cstdint>

// Rounds to the nearest integer; a value exactly half-way goes to the even one.
int64_t RoundHalfEven(double value);

// a * b / c through a 64-bit product, rounded to nearest with halves away from zero.
// Returns -1 when c is 0, as the system call does.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// The remainder with the dividend's sign; C++ already behaves so, the name
// makes the intent visible at the call.
inline int32_t Mod(int32_t a, int32_t b) {
    return a % b;
}
