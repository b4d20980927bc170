#pragma once

#include <QRgb>
#include <QtGlobal>
#include <array>

// The four colours every page is made of, in the order of the GIF's global
// colour table. The fill never starts on black, so outlines must be exactly
// black; the greys are the anti-aliasing shades along them.
namespace PagePalette {

enum Index : quint8 { DarkGrey = 0, LightGrey = 1, Black = 2, White = 3 };

constexpr std::array<QRgb, 4> Colours = {0xFF666666u, 0xFFC0C0C0u, 0xFF000000u, 0xFFFFFFFFu};

} // namespace PagePalette
