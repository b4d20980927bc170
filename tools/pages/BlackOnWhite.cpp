/*
 * Scales an image without blending. Each axis is first reduced to a table of source spans, then
 * each output pixel is the AND of the source block where its column span and row span cross.
 */
#include "BlackOnWhite.h"

#include <vector>

namespace {

// For each destination index, the first and one past the last source index.
std::vector<std::pair<int, int>> AxisSpans(int src, int dst) {
    std::vector<std::pair<int, int>> spans(dst);
    if (dst >= src) {
        for (int d = 0; d < dst; ++d) {
            // Enlarging 2 to 5 gives the sources 0, 0, 0, 1, 1.
            const int s = int(qint64(d) * src / dst);
            spans[d] = {s, s + 1};
        }
        return spans;
    }
    // The inverted span lets the first source index set both ends. Shrinking 5 to 2 ends with {0,
    // 3} and {3, 5}.
    for (int d = 0; d < dst; ++d)
        spans[d] = {src, 0};
    for (int s = 0; s < src; ++s) {
        auto& span = spans[int(qint64(s) * dst / src)];
        span.first = qMin(span.first, s);
        span.second = qMax(span.second, s + 1);
    }
    return spans;
}

} // namespace

QImage StretchBlackOnWhite(const QImage& source, int width, int height) {
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    QImage out(width, height, QImage::Format_RGB32);
    const auto xs = AxisSpans(src.width(), width);
    const auto ys = AxisSpans(src.height(), height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // All bits set is the neutral start for AND.
            QRgb value = 0xFFFFFFFF;
            for (int sy = ys[y].first; sy < ys[y].second; ++sy) {
                const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
                for (int sx = xs[x].first; sx < xs[x].second; ++sx)
                    value &= in[sx];
            }
            line[x] = value;
        }
    }
    return out;
}
