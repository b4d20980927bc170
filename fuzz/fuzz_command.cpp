/*
 * Feeds the same bytes to the number parser and to a simple second reading of the rules, and
 * aborts when they differ on whether the text is a number or on its value.
 */
#include "StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The strict parse must agree with a plain reading of its rules on every text.
namespace {

bool Reference(const char* s, size_t n, int64_t& out) {
    size_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    int base = 10;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X'))
        base = 16, ++i;
    else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        base = 16, i += 2;
    // A text with nothing after its sign or prefix, such as "-" or "0x", is no number.
    if (i >= n) return false;
    __int128 v = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : 99;
        if (d >= base) return false;
        v = v * base + d;
        // Stops long before v could overflow; 2 to the 40th is already outside 32 bits with either
        // sign.
        if (v > ((__int128)1 << 40)) return false;
    }
    if (neg) v = -v;
    // Checked after the sign is applied, so -2147483648 is accepted while 2147483648 is not.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int64_t>(v);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = TryStrToInt(text);
    int64_t expected = 0;
    const bool isNumber = Reference(text.constData(), size, expected);
    if (parsed.has_value() != isNumber || (isNumber && *parsed != expected)) abort();
    return 0;
}
