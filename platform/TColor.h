/*
 * Packs and unpacks colour values and converts them to and from QColor, dropping alpha on the way
 * back.
 */
#pragma once

#include <QColor>
#include <cstdint>

// The platform's colour value, laid out 0x00BBGGRR (red in the low byte).
using TColor = uint32_t;

// Each part is cut to its low 8 bits: 255, 128, 0 gives 0x000080FF.
constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
           (static_cast<TColor>(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}

inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColor(const QColor& q) {
    return RGBColor(q.red(), q.green(), q.blue());
}
