#include "FloodFill.h"

#include "TCanvas.h"

#include <QImage>
#include <vector>

namespace {

constexpr int Bpp = 3;

struct TRgb {
    uchar R, G, B;
    explicit TRgb(TColor c)
        : R(static_cast<uchar>(RedOf(c))), G(static_cast<uchar>(GreenOf(c))),
          B(static_cast<uchar>(BlueOf(c))) {}
    bool Is(const uchar* p) const { return p[0] == R && p[1] == G && p[2] == B; }
    void Put(uchar* p) const { p[0] = R, p[1] = G, p[2] = B; }
};

struct TSeed {
    int X, Y;
};

// The scan-line fill: a pixel that is painted must stop qualifying, so that
// the fill ends.
template <class Qualifies, class Paint>
void ScanFill(QImage& image, int x, int y, Qualifies qualifies, Paint paint) {
    const int w = image.width(), h = image.height();
    std::vector<TSeed> stack{{x, y}};
    while (!stack.empty()) {
        const TSeed seed = stack.back();
        stack.pop_back();
        uchar* line = image.scanLine(seed.Y);
        if (!qualifies(line, seed.X, seed.Y)) continue;
        int left = seed.X, right = seed.X;
        while (left > 0 && qualifies(line, left - 1, seed.Y))
            --left;
        while (right < w - 1 && qualifies(line, right + 1, seed.Y))
            ++right;
        for (int i = left; i <= right; ++i)
            paint(line, i, seed.Y);
        for (const int ny : {seed.Y - 1, seed.Y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uchar* next = image.constScanLine(ny);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool q = qualifies(next, i, ny);
                if (q && !inRun) stack.push_back({i, ny});
                inRun = q;
            }
        }
    }
}

bool FillSurface(QImage& image, int x, int y, TColor color, TColor brushColor) {
    const TRgb target(color), brush(brushColor);
    if (!target.Is(image.constScanLine(y) + x * Bpp)) return false;
    // Painting the region in its own colour changes nothing.
    if ((color & 0xFFFFFF) == (brushColor & 0xFFFFFF)) return true;
    ScanFill(
        image, x, y, [&](const uchar* line, int i, int) { return target.Is(line + i * Bpp); },
        [&](uchar* line, int i, int) { brush.Put(line + i * Bpp); });
    return true;
}

bool FillToBorder(QImage& image, int x, int y, TColor color, TColor brushColor) {
    const TRgb border(color), brush(brushColor);
    if (border.Is(image.constScanLine(y) + x * Bpp)) return false;
    const int w = image.width();
    // The brush may be of any colour but the border's, so what was painted is remembered.
    std::vector<bool> painted(static_cast<size_t>(w) * image.height());
    const auto at = [w](int i, int row) { return static_cast<size_t>(row) * w + i; };
    ScanFill(
        image, x, y,
        [&](const uchar* line, int i, int row) {
            return !painted[at(i, row)] && !border.Is(line + i * Bpp);
        },
        [&](uchar* line, int i, int row) {
            brush.Put(line + i * Bpp);
            painted[at(i, row)] = true;
        });
    return true;
}

bool Inside(const QImage& image, int x, int y) {
    return !image.isNull() && x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

} // namespace

TColor GetPixel(const TCanvas& canvas, int x, int y) {
    const QImage* image = canvas.Bitmap();
    if (!image || !Inside(*image, x, y)) return CLR_INVALID;
    return FromQColor(image->pixelColor(x, y));
}

bool ExtFloodFill(TCanvas& canvas, int x, int y, TColor color, unsigned fillType) {
    QImage* image = canvas.Bitmap();
    if (!image || !Inside(*image, x, y) || image->format() != QImage::Format_RGB888) return false;
    bool filled = false;
    if (fillType == FLOODFILLSURFACE)
        filled = FillSurface(*image, x, y, color, canvas.Brush.Color);
    else if (fillType == FLOODFILLBORDER)
        filled = FillToBorder(*image, x, y, color, canvas.Brush.Color);
    if (filled) canvas.Changed();
    return filled;
}
