#pragma once

#include "TPageImage.h"

#include <QImage>

// Maps an anti-aliased black-on-white rendering to the four page colours.
// After the mapping, the result keeps the promises the colouring relies on:
// - a grey pixel always touches a black one (greys are edge shading only);
// - no white speck smaller than SpeckArea remains (a child could not hit it),
//   such specks, left where lines meet at sharp angles, become black.
class TPageQuantiser {
public:
    static constexpr int SpeckArea = 40;

    static TPageImage Quantise(const QImage& rendering);

private:
    static quint8 IndexOfGrey(int grey);
    static bool TouchesBlack(const TPageImage& page, int x, int y);
    static void SettleGreys(TPageImage& page, quint8 grey, quint8 loneTo);
    static void CloseSpecks(TPageImage& page);
};
