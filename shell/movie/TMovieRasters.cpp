/*
 * Draws symbols into images and caches them under byte keys made from the symbol's address, text,
 * scale or matrix, and colour. Exact rasters hold the full size and turn and are placed at whole
 * pixels; ladder rasters hold only a scale and are drawn through LadderTransform. Both kinds are
 * drawn by Make on a cache miss. Images from the cache stay owned by it, so a returned pointer
 * must be used before a later insertion or Clear can drop the image.
 */
#include "TMovieRasters.h"

#include "TMovieArt.h"
#include "TMovieSymbol.h"
#include "TMovieTextPainter.h"

#include <QPainter>
#include <cmath>

namespace {

// The mode letter keeps exact and ladder entries apart. Numbers go in as raw bytes, so a hit needs
// bitwise equal values. The symbol counts by its address, so the cache must be cleared before a
// symbol's memory can be reused for another.
QByteArray Key(char mode, const TMovieSymbol& s, const QString& text, const double* v, int n,
               const TMovieColor& c) {
    QByteArray k;
    k.reserve(1 + int(sizeof(void*)) + (n + 6) * int(sizeof(double)) + int(text.size()) * 2);
    k.append(mode);
    const TMovieSymbol* p = &s;
    k.append(reinterpret_cast<const char*>(&p), sizeof p);
    k.append(reinterpret_cast<const char*>(v), n * qsizetype(sizeof(double)));
    k.append(reinterpret_cast<const char*>(c.Mul), sizeof c.Mul);
    k.append(reinterpret_cast<const char*>(c.Add), sizeof c.Add);
    k.append(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    return k;
}

QTransform Linear(const QTransform& t) {
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

// Fixed point: 16 fraction bits for the factors, offsets scaled by each pixel's alpha.
void RecolourInto(const QImage& from, QImage& to, const TMovieColor& color) {
    int mul[3], add[3];
    for (int i = 0; i < 3; ++i) {
        // A factor of 0.5 becomes 32768: a channel of 200 gives (200 * 32768 + 32768) >> 16 = 100,
        // the last term being the rounding half.
        mul[i] = int(std::lround(color.Mul[i] * 65536));
        // 257 is about 65536 / 255, so the offset shrinks with alpha as premultiplied pixels need:
        // an offset of 10 becomes 2570, and at alpha 128 it adds about 5.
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
            // The channels are premultiplied, so the results are clamped to the alpha and not to
            // 255; a channel above its alpha would be an invalid pixel. Each pixel is read before
            // it is written, which lets Recolour pass one image as both source and target.
            const int c[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            int o[3];
            for (int i = 0; i < 3; ++i)
                o[i] = std::clamp((c[i] * mul[i] + add[i] * a + 32768) >> 16, 0, a);
            out[x] = (QRgb(a) << 24) | (QRgb(o[0]) << 16) | (QRgb(o[1]) << 8) | QRgb(o[2]);
        }
    }
}

void Recolour(QImage& image, const TMovieColor& color) {
    RecolourInto(image, image, color);
}

} // namespace

TMovieRasters::TMovieRasters() : FCache(BudgetKiB) {}

void TMovieRasters::SetArt(const TMovieArt* art) {
    FArt = art;
    Clear();
}

void TMovieRasters::Clear() {
    FCache.clear();
    // The scratch raster lives outside the cache and has to be forgotten separately. An empty key
    // matches no real one, since those start with a mode letter.
    FScratchKey.clear();
}

QRectF TMovieRasters::LocalBounds(const TMovieSymbol& s) {
    if (s.Type == TMovieSymbol::Text) return QRectF(0, 0, s.TextStyle.Width, s.TextStyle.Height);
    return s.Bounds;
}

// The size comes from the linear part alone and the position is rounded, so a piece that only
// slides keeps its raster. Bounds of 0 to 10 unscaled, with an offset of 20.4, give corners -1 and
// 11 moved by 20: pixels 19 to 30, 12 wide. The last point is taken off because QRect's bottom
// right corner is inclusive.
QRect TMovieRasters::ExactRect(const TMovieSymbol& s, const QTransform& device) {
    const QRectF r = Linear(device).mapRect(LocalBounds(s));
    const QPoint o(int(std::floor(r.left())) - 1, int(std::floor(r.top())) - 1);
    const QPoint e(int(std::ceil(r.right())) + 1, int(std::ceil(r.bottom())) + 1);
    const QPoint at(qRound(device.dx()), qRound(device.dy()));
    return QRect(o + at, e + at - QPoint(1, 1));
}

bool TMovieRasters::FitsExact(const TMovieSymbol& s, const QTransform& device) {
    const QRectF r = Linear(device).mapRect(LocalBounds(s));
    // NaN and infinite sizes are refused, and the offsets are limited so that rounding them to int
    // in ExactRect cannot overflow.
    return std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() < MaxExactSide &&
           r.height() < MaxExactSide && std::fabs(device.dx()) < 1e7 &&
           std::fabs(device.dy()) < 1e7;
}

QByteArray TMovieRasters::ExactKey(const TMovieSymbol& s, const QString& text,
                                   const QTransform& device, const TMovieColor& color) {
    // The translation is left out on purpose: the same raster serves wherever the piece stands.
    const double v[4] = {device.m11(), device.m12(), device.m21(), device.m22()};
    return Key('E', s, text, v, 4, color);
}

bool TMovieRasters::HasExact(const TMovieSymbol& s, const QString& text, const QTransform& device,
                             const TMovieColor& color) const {
    return FCache.contains(ExactKey(s, text, device, color));
}

const QImage* TMovieRasters::Exact(const TMovieSymbol& s, const QString& text,
                                   const QTransform& device, const TMovieColor& color) {
    const QByteArray key = ExactKey(s, text, device, color);
    if (const QImage* hit = FCache.object(key)) return hit;
    const QRect rect = ExactRect(s, device);
    // Taking the rounded position off again leaves the raster's corner relative to the piece's
    // origin; Make draws shifted by its negative, so that corner lands on pixel (0, 0).
    const QPoint o = rect.topLeft() - QPoint(qRound(device.dx()), qRound(device.dy()));
    return Make(key, s, text, rect.size(),
                Linear(device) * QTransform::fromTranslate(-o.x(), -o.y()), color);
}

// Recolouring costs by the pixel on every frame the colour changes: coloured rungs are smaller.
double TMovieRasters::LadderScale(const TMovieSymbol& s, const QTransform& d,
                                  const TMovieColor& color) {
    const double a = d.m11(), b = d.m12(), c = d.m21(), e = d.m22();
    const double sum = a * a + b * b + c * c + e * e, det = a * e - b * c;
    // This is the larger singular value of the matrix, the strongest stretch in any direction. For
    // a stretch of 3 by 1, sum is 10 and det is 3, giving sqrt((10 + 8) / 2) = 3, and the next
    // power of two is 4. The inner max keeps rounding errors from reaching sqrt as a negative.
    const double sigma = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    double scale = std::pow(2.0, std::ceil(std::log2(std::max(sigma, 1e-6))));
    const QRectF b0 = LocalBounds(s);
    const double side = std::max(b0.width(), b0.height());
    const int cap = color.IsIdentity() ? MaxLadderSide : MaxColouredLadderSide;
    // The cap can leave a scale that is no power of two: a side of 600 at scale 4 would be 2400
    // pixels, so an uncoloured piece gets 1536 / 600 = 2.56.
    if (side * scale > cap) scale = cap / side;
    return std::max(scale, 1e-3);
}

QTransform TMovieRasters::LadderTransform(const TMovieSymbol& s, const QTransform& device,
                                          const TMovieColor& color) {
    const double scale = LadderScale(s, device, color);
    const QRectF b = LocalBounds(s);
    // Undoes the toImage matrix of PlainLadder step by step, margin, scale, then offset, before
    // applying the device matrix; Qt applies the left factor first. The two must change together,
    // and the scale must come from the same symbol, device and colour as the image.
    return QTransform::fromTranslate(-1, -1) * QTransform::fromScale(1 / scale, 1 / scale) *
           QTransform::fromTranslate(b.left(), b.top()) * device;
}

const QImage* TMovieRasters::PlainLadder(const TMovieSymbol& s, const QString& text, double scale) {
    const QByteArray key = Key('L', s, text, &scale, 1, TMovieColor());
    if (const QImage* hit = FCache.object(key)) return hit;
    const QRectF b = LocalBounds(s);
    // The two extra pixels are a transparent margin of one on each side, so resampling fades the
    // edges instead of cutting them.
    const QSize size(int(std::ceil(b.width() * scale)) + 2, int(std::ceil(b.height() * scale)) + 2);
    const QTransform toImage = QTransform::fromTranslate(-b.left(), -b.top()) *
                               QTransform::fromScale(scale, scale) *
                               QTransform::fromTranslate(1, 1);
    return Make(key, s, text, size, toImage, TMovieColor());
}

// A changing colour recolours the cached plain raster into one scratch raster (not the
// cache) instead of drawing the art again.
const QImage* TMovieRasters::Ladder(const TMovieSymbol& s, const QString& text,
                                    const QTransform& device, const TMovieColor& color) {
    const double scale = LadderScale(s, device, color);
    if (color.IsIdentity()) return PlainLadder(s, text, scale);
    const QByteArray key = Key('L', s, text, &scale, 1, color);
    // There is one scratch raster for all pieces, so the returned image holds only until a call
    // with another key overwrites it.
    if (key == FScratchKey) return &FScratch;
    const QImage* plain = PlainLadder(s, text, scale);
    if (!plain) return nullptr;
    if (FScratch.size() != plain->size())
        FScratch = QImage(plain->size(), QImage::Format_ARGB32_Premultiplied);
    RecolourInto(*plain, FScratch, color);
    FScratchKey = key;
    return &FScratch;
}

const QImage* TMovieRasters::Make(const QByteArray& key, const TMovieSymbol& s, const QString& text,
                                  const QSize& size, const QTransform& toImage,
                                  const TMovieColor& color) {
    // An empty size or one past the limit gives no image, and callers have to expect nullptr.
    if (size.isEmpty() || size.width() > MaxExactSide + 2 || size.height() > MaxExactSide + 2)
        return nullptr;
    auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    if (image->isNull()) return nullptr;
    image->fill(Qt::transparent);
    {
        // The painter's scope ends before the recolouring, which writes to the pixels directly.
        QPainter p(image.get());
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        p.setTransform(toImage);
        if (s.Type == TMovieSymbol::Text)
            TMovieTextPainter::Draw(p, s.TextStyle, text);
        else if (FArt)
            FArt->Render(p, s.File, s.Element);
    }
    if (!color.IsIdentity()) Recolour(*image, color);
    ++FMade;
    // The cost is in KiB to match the budget, and at least 1 so that tiny rasters count too: 100
    // by 100 pixels take 40000 bytes and cost 39.
    const int cost = std::max<qsizetype>(1, image->sizeInBytes() / 1024);
    FCache.insert(key, image.release(), cost);
    // The cache owns the image after the insertion and may have dropped older ones for it, so the
    // pointer is looked up again.
    return FCache.object(key);
}
