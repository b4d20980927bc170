/*
 * Parses integers in one pass over the bytes: blanks, sign, base prefix, then digits gathered in
 * 64 bits. The overloads that return 0 rest on that same pass.
 */
#include "StrToInt.h"

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Refuses a hexadecimal letter in a decimal text: "a" gives 10, which is not below base 10.
    return v < base ? v : -1;
}

// Skips a hexadecimal prefix at i, if any, and returns the base of the digits.
int ReadBase(const QByteArray& t, qsizetype& i) {
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        ++i;
        return 16;
    }
    if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        i += 2;
        return 16;
    }
    return 10;
}

} // namespace

std::optional<int32_t> TryStrToInt(const QByteArray& t) {
    qsizetype i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const int base = ReadBase(t, i);
    // A text that is only blanks, a sign or a prefix such as "$" stops here.
    if (i >= t.size()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" parses, "2147483648" does not.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        const int d = DigitValue(t[i], base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        // Checking after each digit keeps the next multiplication far inside 64 bits, however long
        // the text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t StrToIntOrZero(const QByteArray& text) {
    return TryStrToInt(text).value_or(0);
}

int32_t StrToIntOrZero(const QString& text) {
    return StrToIntOrZero(text.toLocal8Bit());
}
