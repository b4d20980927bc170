#include "FloodFill.h"

#include "TCanvas.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace {

constexpr int Bpp = 3;
constexpr int Block = 4; // pixels compared and written at once: 12 bytes

// One colour as the bitmap holds it, also repeated over a block of pixels.
struct TRgb {
    uchar Bytes[Block * Bpp];
    explicit TRgb(TColor c) {
        for (int i = 0; i < Block; ++i) {
            Bytes[i * Bpp] = static_cast<uchar>(RedOf(c));
            Bytes[i * Bpp + 1] = static_cast<uchar>(GreenOf(c));
            Bytes[i * Bpp + 2] = static_cast<uchar>(BlueOf(c));
        }
    }
    bool Is(const uchar* p) const { return std::memcmp(p, Bytes, Bpp) == 0; }
    bool IsBlock(const uchar* p) const { return std::memcmp(p, Bytes, sizeof Bytes) == 0; }
    void Put(uchar* p) const { std::memcpy(p, Bytes, Bpp); }
    void PutRun(uchar* p, int n) const {
        for (; n >= Block; n -= Block, p += sizeof Bytes)
            std::memcpy(p, Bytes, sizeof Bytes);
        for (; n > 0; --n, p += Bpp)
            Put(p);
    }
};

// Appends a run, joined to the one before when it continues it on its row (a
// run is painted in two pieces where the scan started inside it).
void Report(TFillSpans* spans, int row, int from, int to) {
    if (!spans || from >= to) return;
    if (!spans->empty() && spans->back().Y == row && spans->back().X2 == from)
        spans->back().X2 = to;
    else
        spans->push_back({row, from, to});
}

// Surface mode: a pixel qualifies when it is of exactly the start colour.
// Runs are measured a block at a time, since most of a page is long runs.
struct TSurfaceRuns {
    TRgb Target, Brush;
    TFillSpans* Painted = nullptr;

    bool Qualifies(const uchar* line, int i, int) const { return Target.Is(line + i * Bpp); }
    // The first pixel at or right of i that does not qualify (w at the most).
    int RunEnd(const uchar* line, int i, int w, int) const {
        while (i + Block <= w && Target.IsBlock(line + i * Bpp))
            i += Block;
        while (i < w && Target.Is(line + i * Bpp))
            ++i;
        return i;
    }
    // The first pixel at or left of i that does not qualify (-1 at the most).
    int RunStart(const uchar* line, int i, int) const {
        while (i - Block + 1 >= 0 && Target.IsBlock(line + (i - Block + 1) * Bpp))
            i -= Block;
        while (i >= 0 && Target.Is(line + i * Bpp))
            --i;
        return i;
    }
    void Paint(uchar* line, int from, int to, int row) const {
        Brush.PutRun(line + from * Bpp, to - from);
        Report(Painted, row, from, to);
    }
};

// Border mode: any colour but the border's qualifies, once. The brush may be
// of any colour but the border's, so what was painted is remembered.
struct TBorderRuns {
    TRgb Border, Brush;
    int Width;
    std::vector<bool> Painted;
    TFillSpans* Spans;

    TBorderRuns(TColor border, TColor brush, int w, int h, TFillSpans* spans)
        : Border(border), Brush(brush), Width(w), Painted(size_t(w) * h), Spans(spans) {}
    size_t At(int i, int row) const { return size_t(row) * Width + i; }
    bool Qualifies(const uchar* line, int i, int row) const {
        return !Painted[At(i, row)] && !Border.Is(line + i * Bpp);
    }
    int RunEnd(const uchar* line, int i, int w, int row) const {
        while (i < w && Qualifies(line, i, row))
            ++i;
        return i;
    }
    int RunStart(const uchar* line, int i, int row) const {
        while (i >= 0 && Qualifies(line, i, row))
            --i;
        return i;
    }
    void Paint(uchar* line, int from, int to, int row) {
        Brush.PutRun(line + from * Bpp, to - from);
        for (int i = from; i < to; ++i)
            Painted[At(i, row)] = true;
        Report(Spans, row, from, to);
    }
};

// Pixels XL..XR of row Y are painted (or, first, the start); row Y + DY is
// to be looked at below them.
struct TSegment {
    int Y, XL, XR, DY;
};

// The segment fill: each row is walked once from each segment that touches
// it, and only the parts of a run that stick out beyond the segment it came
// from are looked at again in the direction it came from. A painted pixel
// must stop qualifying, so that the fill ends. The stack holds segments,
// never call frames, so a region of any shape fills in bounded depth.
template <class Runs> void ScanFill(QImage& image, int x, int y, Runs& runs) {
    const int w = image.width(), h = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<TSegment> stack;
    const auto push = [&](int row, int xl, int xr, int dy) {
        if (row + dy >= 0 && row + dy < h) stack.push_back({row, xl, xr, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const TSegment s = stack.back();
        stack.pop_back();
        const int row = s.Y + s.DY, x1 = s.XL, x2 = s.XR;
        uchar* line = bits + row * stride;
        int i = x1, left = x1;
        bool inRun = runs.Qualifies(line, i, row);
        if (inRun) {
            left = runs.RunStart(line, i, row) + 1;
            runs.Paint(line, left, x1 + 1, row);
            if (left < x1) push(row, left, x1 - 1, -s.DY);
            i = x1 + 1;
        }
        for (;;) {
            if (inRun) {
                const int from = i;
                i = runs.RunEnd(line, i, w, row);
                runs.Paint(line, from, i, row);
                push(row, left, i - 1, s.DY);
                if (i > x2 + 1) push(row, x2 + 1, i - 1, -s.DY);
            }
            for (++i; i <= x2 && !runs.Qualifies(line, i, row); ++i) {
            }
            if (i > x2) break;
            left = i;
            inRun = true;
        }
    }
}

bool FillSurface(QImage& image, int x, int y, TColor color, TColor brushColor, TFillSpans* spans) {
    TSurfaceRuns runs{TRgb(color), TRgb(brushColor), spans};
    if (!runs.Qualifies(image.constScanLine(y), x, y)) return false;
    // Painting the region in its own colour changes nothing.
    if ((color & 0xFFFFFF) == (brushColor & 0xFFFFFF)) return true;
    ScanFill(image, x, y, runs);
    return true;
}

bool FillToBorder(QImage& image, int x, int y, TColor color, TColor brushColor, TFillSpans* spans) {
    TBorderRuns runs(color, brushColor, image.width(), image.height(), spans);
    if (!runs.Qualifies(image.constScanLine(y), x, y)) return false;
    ScanFill(image, x, y, runs);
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

bool ExtFloodFill(TCanvas& canvas, int x, int y, TColor color, unsigned fillType,
                  TFillSpans* painted) {
    QImage* image = canvas.Bitmap();
    if (!image || !Inside(*image, x, y) || image->format() != QImage::Format_RGB888) return false;
    bool filled = false;
    if (fillType == FLOODFILLSURFACE)
        filled = FillSurface(*image, x, y, color, canvas.Brush.Color, painted);
    else if (fillType == FLOODFILLBORDER)
        filled = FillToBorder(*image, x, y, color, canvas.Brush.Color, painted);
    if (filled) canvas.Changed();
    return filled;
}
