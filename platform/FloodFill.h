#pragma once

#include "TColor.h"

#include <vector>

class TCanvas;

// One run of painted pixels: X1 to X2 - 1 of row Y.
struct TFillSpan {
    int Y, X1, X2;
    bool operator==(const TFillSpan&) const = default;
};
using TFillSpans = std::vector<TFillSpan>;

// The colour value that stands for "no pixel".
constexpr TColor CLR_INVALID = 0xFFFFFFFF;

// Fill types of ExtFloodFill.
constexpr unsigned FLOODFILLBORDER = 0;  // fill up to pixels of the given colour
constexpr unsigned FLOODFILLSURFACE = 1; // fill the pixels of exactly the given colour

// The colour of one pixel of the canvas's bitmap; CLR_INVALID outside the
// bitmap or for a canvas that has none.
TColor GetPixel(const TCanvas& canvas, int x, int y);

// Paints with the canvas's brush colour every pixel joined to x, y through
// horizontal and vertical neighbours that is of exactly `color`
// (FLOODFILLSURFACE), or that is of any colour but `color` (FLOODFILLBORDER).
// Nothing is painted, and the result is false, when x, y lies outside the
// bitmap, the start pixel does not qualify, the fill type is unknown or the
// bitmap is not 24 bits per pixel. A scan-line fill with an explicit stack:
// its depth never depends on the region's shape. The canvas then reports its
// change to its control.
// With `painted`, the runs painted are appended to it, each pixel in exactly
// one run; in surface mode every one of them was of `color` before. A fill
// whose brush is the region's own colour paints nothing and reports no run.
bool ExtFloodFill(TCanvas& canvas, int x, int y, TColor color, unsigned fillType,
                  TFillSpans* painted = nullptr);
