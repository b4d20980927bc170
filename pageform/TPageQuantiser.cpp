#include "TPageQuantiser.h"

#include "PageColours.h"
#include "TRegionMap.h"

using namespace PagePalette;

namespace {

// Upper grey level of each band; the bands are even thirds of the edge ramp
// between the solid line (below BlackTop) and the paper (above LightTop).
constexpr int BlackTop = 0x40;
constexpr int DarkTop = 0x90;
constexpr int LightTop = 0xE0;

} // namespace

quint8 TPageQuantiser::IndexOfGrey(int grey) {
    if (grey < BlackTop) return Black;
    if (grey < DarkTop) return DarkGrey;
    if (grey < LightTop) return LightGrey;
    return White;
}

TPageImage TPageQuantiser::Quantise(const QImage& rendering) {
    const QImage rgb = rendering.convertToFormat(QImage::Format_RGB32);
    TPageImage page(rgb.width(), rgb.height(), White);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            page.Set(x, y, IndexOfGrey(qGray(line[x])));
    }
    // A lone dark pixel is the thinnest part of a line: keeping it black keeps
    // the outline closed. A lone light pixel is a faint fringe: it goes.
    SettleGreys(page, DarkGrey, Black);
    SettleGreys(page, LightGrey, White);
    CloseSpecks(page);
    return page;
}

bool TPageQuantiser::TouchesBlack(const TPageImage& page, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= page.Width() || ny >= page.Height()) continue;
            if (page.At(nx, ny) == Black) return true;
        }
    return false;
}

void TPageQuantiser::SettleGreys(TPageImage& page, quint8 grey, quint8 loneTo) {
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (page.At(x, y) == grey && !TouchesBlack(page, x, y)) page.Set(x, y, loneTo);
}

void TPageQuantiser::CloseSpecks(TPageImage& page) {
    const TRegionMap regions(page.ToImage());
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const int label = regions.LabelAt(x, y);
            if (label >= 0 && regions.Area(label) < SpeckArea) page.Set(x, y, Black);
        }
}
