#include "TMovieRasterJob.h"

#include "TMovieArt.h"
#include "TMovieTextPainter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Each thread reads each file once with a renderer of its own (QSvgRenderer is not shared).
QSvgRenderer& RendererFor(quint64 serial, const QByteArray& svg) {
    thread_local std::map<quint64, std::unique_ptr<QSvgRenderer>> renderers;
    auto& r = renderers[serial];
    if (!r) {
        if (renderers.size() > 16) {
            renderers.clear();
            return RendererFor(serial, svg);
        }
        r = std::make_unique<QSvgRenderer>(svg);
    }
    return *r;
}

} // namespace

QImage TMovieRasterJob::Run() const {
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    {
        // Painted through a view of its pixels: an image once painted on keeps its paint
        // engine, with the engine's path buffers, for as long as it lives in the cache.
        QImage view(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                    image.format());
        QPainter p(&view);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        p.setTransform(ToImage);
        if (IsText)
            TMovieTextPainter::Draw(p, Style, Text);
        else if (SvgSerial != 0)
            TMovieArt::RenderWith(RendererFor(SvgSerial, Svg), p, Element);
    }
    if (!Color.IsIdentity()) Recolour(image, image, Color);
    return image;
}

// Fixed point: 16 fraction bits for the factors, offsets scaled by each pixel's alpha.
void TMovieRasterJob::Recolour(const QImage& from, QImage& to, const TMovieColor& color) {
    int mul[3], add[3];
    for (int i = 0; i < 3; ++i) {
        mul[i] = int(std::lround(color.Mul[i] * 65536));
        add[i] = int(std::lround(color.Add[i] * 257));
    }
    const int w = from.width(), h = from.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = in[x];
            const int a = int(p >> 24);
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            const int c[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            int o[3];
            for (int i = 0; i < 3; ++i)
                o[i] = std::clamp((c[i] * mul[i] + add[i] * a + 32768) >> 16, 0, a);
            out[x] = (QRgb(a) << 24) | (QRgb(o[0]) << 16) | (QRgb(o[1]) << 8) | QRgb(o[2]);
        }
    }
}
