/*
 * Stretches one image rectangle onto another by working out, for each axis, which source pixels
 * feed each destination pixel. Every new destination row is made in two steps: the source rows of
 * its span are ANDed into a buffer, then that buffer is ANDed across each column's span. The
 * canvas overload hands its bitmap to the image overload.
 */
#include "StretchBlt.h"

#include "TCanvas.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

TStretchSpan StretchSources(int d, int srcLength, int dstLength) {
    const int64_t src = srcLength, dst = dstLength;
    if (dst > src) {
        // Enlarging 3 to 6, d = 5 takes source 5 * 3 / 6 = 2. The product is formed in 64 bits, so
        // large sizes do not overflow it.
        const int s = static_cast<int>(d * src / dst);
        return {s, s};
    }
    // Adding dst - 1 rounds the division up. Shrinking 5 to 2, d = 0 gives first 0 and next 3, so
    // sources 0 to 2; d = 1 gives 3 and 5, so sources 3 to 4. The spans meet without gap or
    // overlap.
    const int first = static_cast<int>((d * src + dst - 1) / dst);
    const int next = static_cast<int>(((d + 1) * src + dst - 1) / dst);
    return {first, next - 1};
}

namespace {

constexpr int Bpp = 3;

std::vector<TStretchSpan> AxisSpans(int srcLength, int dstLength) {
    std::vector<TStretchSpan> spans(dstLength);
    for (int d = 0; d < dstLength; ++d)
        spans[d] = StretchSources(d, srcLength, dstLength);
    return spans;
}

bool SameSpan(const TStretchSpan& a, const TStretchSpan& b) {
    return a.First == b.First && a.Last == b.Last;
}

// AND of source rows span.First..span.Last over the source rectangle's columns.
void AndRows(const QImage& src, int xSrc, int ySrc, int wSrc, TStretchSpan span, uchar* out) {
    const int bytes = wSrc * Bpp;
    // The first row is copied as the start value, and the others can then only clear bits in it.
    std::memcpy(out, src.constScanLine(ySrc + span.First) + xSrc * Bpp, bytes);
    for (int r = span.First + 1; r <= span.Last; ++r) {
        const uchar* in = src.constScanLine(ySrc + r) + xSrc * Bpp;
        for (int i = 0; i < bytes; ++i)
            out[i] &= in[i];
    }
}

// ANDs the already combined row over each column span, which equals the AND of the whole source
// block. `out` stands for column dx0, not column 0, so it advances from the first visible pixel.
void AndColumns(const uchar* row, const std::vector<TStretchSpan>& cols, int dx0, int dx1,
                uchar* out) {
    for (int dx = dx0; dx < dx1; ++dx, out += Bpp) {
        const TStretchSpan c = cols[dx];
        const uchar* p = row + c.First * Bpp;
        uchar r = p[0], g = p[1], b = p[2];
        for (int s = c.First + 1; s <= c.Last; ++s) {
            p += Bpp;
            r &= p[0], g &= p[1], b &= p[2];
        }
        out[0] = r, out[1] = g, out[2] = b;
    }
}

// The bounds are tested as width - wSrc, since the sum xSrc + wSrc could overflow.
bool ValidArguments(const QImage& dest, int wDest, int hDest, const QImage& src, int xSrc, int ySrc,
                    int wSrc, int hSrc, uint32_t rop) {
    return rop == SRCCOPY && !dest.isNull() && dest.format() == QImage::Format_RGB888 &&
           !src.isNull() && wDest > 0 && hDest > 0 && wSrc > 0 && hSrc > 0 && xSrc >= 0 &&
           ySrc >= 0 && xSrc <= src.width() - wSrc && ySrc <= src.height() - hSrc;
}

} // namespace

bool StretchBlt(QImage& dest, int xDest, int yDest, int wDest, int hDest, const QImage& src,
                int xSrc, int ySrc, int wSrc, int hSrc, uint32_t rop) {
    if (!ValidArguments(dest, wDest, hDest, src, xSrc, ySrc, wSrc, hSrc, rop)) return false;
    QImage local;
    const QImage* from = &src;
    // An equal cache key means both share the same pixels, and rows written to dest would change
    // source rows still to be read. The copy holds just the source rectangle, so its offsets
    // restart at 0.
    if (src.format() != QImage::Format_RGB888 || src.cacheKey() == dest.cacheKey()) {
        local = src.copy(xSrc, ySrc, wSrc, hSrc).convertToFormat(QImage::Format_RGB888);
        from = &local, xSrc = 0, ySrc = 0;
    }
    // Clips by destination index: with xDest = -2, wDest = 10 and an image 5 wide, dx runs from 2
    // to 6. The spans are still built for the full size, so clipping does not shift the picture.
    const int dx0 = std::max(0, -xDest), dx1 = std::min(wDest, dest.width() - xDest);
    const int dy0 = std::max(0, -yDest), dy1 = std::min(hDest, dest.height() - yDest);
    if (dx0 >= dx1 || dy0 >= dy1) return true;
    const std::vector<TStretchSpan> cols = AxisSpans(wSrc, wDest);
    const std::vector<TStretchSpan> rows = AxisSpans(hSrc, hDest);
    std::vector<uchar> row(static_cast<size_t>(wSrc) * Bpp);
    const size_t rowBytes = static_cast<size_t>(dx1 - dx0) * Bpp;
    for (int dy = dy0; dy < dy1; ++dy) {
        uchar* out = dest.scanLine(yDest + dy) + (xDest + dx0) * Bpp;
        // When enlarging, neighbouring rows often share a span, and the finished row above is
        // copied. The first visible row has no drawn row above it, hence dy > dy0.
        if (dy > dy0 && SameSpan(rows[dy], rows[dy - 1])) {
            std::memcpy(out, dest.constScanLine(yDest + dy - 1) + (xDest + dx0) * Bpp, rowBytes);
            continue;
        }
        AndRows(*from, xSrc, ySrc, wSrc, rows[dy], row.data());
        AndColumns(row.data(), cols, dx0, dx1, out);
    }
    return true;
}

bool StretchBlt(TCanvas& dest, int xDest, int yDest, int wDest, int hDest, const QImage& src,
                int xSrc, int ySrc, int wSrc, int hSrc, uint32_t rop) {
    if (!dest.Bitmap()) return false;
    return StretchBlt(*dest.Bitmap(), xDest, yDest, wDest, hDest, src, xSrc, ySrc, wSrc, hSrc, rop);
}
