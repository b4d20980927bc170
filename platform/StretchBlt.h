#pragma once

#include <cstdint>

class QImage;
class TCanvas;

// Raster operation: the destination becomes the source.
constexpr uint32_t SRCCOPY = 0x00CC0020;

// Which source pixels make up one destination pixel along one axis, as an
// inclusive range of source indices relative to the rectangle's start.
struct TStretchSpan {
    int First = 0;
    int Last = 0;
};

// The default black-on-white stretching rule, each axis on its own:
// - enlarging (dst > src): destination d takes source floor(d * src / dst),
//   so each source pixel is repeated;
// - shrinking (dst < src): source s goes to destination floor(s * dst / src),
//   so destination d gathers the sources ceil(d * src / dst) to
//   ceil((d + 1) * src / dst) - 1, at least one of them;
// - equal sizes copy one to one.
// A destination pixel is the bitwise AND of the colours of every source pixel
// of its row span times its column span, so a dark (black) outline pixel that
// is dropped by a reduction darkens the pixel that is kept in its place.
TStretchSpan StretchSources(int d, int srcLength, int dstLength);

// Copies the source rectangle onto the destination rectangle with the rule
// above. The destination must be 24 bits per pixel (Format_RGB888); the source
// may be in any format and is read as 24-bit colour. The source rectangle must
// lie inside the source image and both rectangles must have positive sizes;
// otherwise, or for another raster operation than SRCCOPY, nothing is drawn
// and the result is false. Destination pixels outside the image are clipped
// without changing where the others come from. Source and destination may be
// the same image.
bool StretchBlt(QImage& dest, int xDest, int yDest, int wDest, int hDest, const QImage& src,
                int xSrc, int ySrc, int wSrc, int hSrc, uint32_t rop);

// The same onto a canvas's bitmap. Like a copy to a device context it does not
// notify the canvas's control: the caller repaints. False for a canvas that
// has no bitmap.
bool StretchBlt(TCanvas& dest, int xDest, int yDest, int wDest, int hDest, const QImage& src,
                int xSrc, int ySrc, int wSrc, int hSrc, uint32_t rop);
