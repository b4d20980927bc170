/*
 * Fills a page with one palette index and converts pages to pictures by table lookup, so each
 * stored index must be below 4 by then.
 */
#include "TPageImage.h"

#include "PageColours.h"

TPageImage::TPageImage(int width, int height, quint8 fill)
    : FWidth(width), FHeight(height), FIndex(size_t(width) * height, fill) {}

QImage TPageImage::ToImage() const {
    QImage image(FWidth, FHeight, QImage::Format_RGB32);
    for (int y = 0; y < FHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < FWidth; ++x)
            line[x] = PagePalette::Colours[At(x, y)];
    }
    return image;
}
