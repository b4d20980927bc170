/*
 * Supplies the raster of a symbol for a placement, text and colour, from the store, from a worker
 * or by drawing it at once. An exact raster is drawn for the placement's own scale and turn and
 * shown at whole pixels; a ladder raster is drawn at a stepped scale and fitted to the placement
 * by LadderTransform. A request makes a key, looks it up with Hit and on a miss goes to Make,
 * which asks the prefetcher under the same key. Prefetch must therefore build keys and jobs just
 * as Exact and Ladder do. Age moves the clock FFrame, by which uses are marked and old rasters
 * dropped.
 */
#include "TMovieRasters.h"

#include "TMovieArt.h"
#include "TMovieSymbol.h"

#include <cmath>

namespace {

// The part of an image that is not fully transparent (empty when none is): outside it,
// blending the image changes no pixel.
QRect InkRect(const QImage& image) {
    const QImage::Format f = image.format();
    // Other formats are not scanned; the whole rect still holds whatever ink there is.
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32) return image.rect();
    const int w = image.width();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int l = 0;
        while (l < w && qAlpha(line[l]) == 0)
            ++l;
        if (l == w) continue;
        int r = w - 1;
        // Needs no lower bound: the scan from the left has already found a pixel with ink in this
        // line.
        while (qAlpha(line[r]) == 0)
            --r;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QByteArray Key(char mode, const TMovieSymbol& s, const QString& text, const double* v, int n,
               const TMovieColor& c) {
    // Keys compare byte for byte. The symbol counts by its address, so it must stay in place, with
    // unchanged content, while its rasters are kept. The text has no length of its own in the key;
    // it can go last because what stands before it has a fixed length for each mode.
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

// The rung of a ladder, plain or recoloured.
QByteArray LadderKey(const TMovieSymbol& s, const QString& text, double scale,
                     const TMovieColor& color = TMovieColor()) {
    return Key('L', s, text, &scale, 1, color);
}

// Drops the translation, so that bounds mapped through the result are relative to the symbol's
// origin on the device.
QTransform Linear(const QTransform& t) {
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

} // namespace

TMovieRasters::TMovieRasters() = default;

void TMovieRasters::SetArt(const TMovieArt* art) {
    // The kept rasters and the jobs under way show the old art, and their keys do not name the art
    // they came from.
    FArt = art;
    Clear();
}

void TMovieRasters::SetRate(int fps) {
    FFps = fps;
}

void TMovieRasters::Clear() {
    FPrefetch.Clear();
    FStore.Clear();
    FFrame = FLastSweep = 0;
}

QRectF TMovieRasters::LocalBounds(const TMovieSymbol& s) {
    if (s.Type == TMovieSymbol::Text) return QRectF(0, 0, s.TextStyle.Width, s.TextStyle.Height);
    return s.Bounds;
}

void TMovieRasters::SetView(const QSize& size) {
    const QRect view(QPoint(0, 0), size);
    // The view decides whether a raster is whole or a part, and a part's key does not contain the
    // view, so parts cut for another size would be found again by mistake if they stayed.
    if (view == FView) return;
    FView = view;
    Clear();
}

// The device pixels the symbol covers, with a margin of one pixel on each side. Bounds mapped to
// 0.3 to 10.2 give o = -1 and e = 12; QRect takes its last pixel inclusively, hence the 1 taken
// off, and the result is 13 pixels wide, from -1 to 11 about the rounded position.
QRect TMovieRasters::WholeRect(const TMovieSymbol& s, const QTransform& device) {
    const QRectF r = Linear(device).mapRect(LocalBounds(s));
    const QPoint o(int(std::floor(r.left())) - 1, int(std::floor(r.top())) - 1);
    const QPoint e(int(std::ceil(r.right())) + 1, int(std::ceil(r.bottom())) + 1);
    const QPoint at(qRound(device.dx()), qRound(device.dy()));
    return QRect(o + at, e + at - QPoint(1, 1));
}

bool TMovieRasters::FitsWhole(const TMovieSymbol& s, const QTransform& device) const {
    const QRectF r = Linear(device).mapRect(LocalBounds(s));
    // Written as a negated test so that a NaN, which fails every comparison, is turned away too.
    // The limits also keep the conversions to int in WholeRect within range.
    if (!(std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() < MaxExactSide &&
          r.height() < MaxExactSide && std::fabs(device.dx()) < 1e7 &&
          std::fabs(device.dy()) < 1e7))
        return false;
    const QRect whole = WholeRect(s, device);
    // A whole raster may stick out of the view as long as it has no more pixels than the view:
    // with a view of 800 by 600 (480000), a piece of 1000 by 400 (400000) is still drawn whole,
    // and then serves at other positions too.
    return qint64(whole.width()) * whole.height() <= qint64(FView.width()) * FView.height() ||
           FView.contains(whole);
}

// A part is drawn only where whole pixels can be reckoned safely (far off, a piece is
// drawn from its ladder as before).
QRect TMovieRasters::ExactRect(const TMovieSymbol& s, const QTransform& device) const {
    if (FitsWhole(s, device)) return WholeRect(s, device);
    const QRectF r = Linear(device).mapRect(LocalBounds(s));
    const double reach = 1e7;
    if (!(std::fabs(r.left()) < reach && std::fabs(r.right()) < reach &&
          std::fabs(r.top()) < reach && std::fabs(r.bottom()) < reach &&
          std::fabs(device.dx()) < reach && std::fabs(device.dy()) < reach))
        return {};
    const QRect part = WholeRect(s, device) & FView;
    // A piece wholly outside the view gives an empty rect here; the job then has an empty size and
    // Make returns nullptr for it.
    return part.width() <= MaxExactSide && part.height() <= MaxExactSide ? part : QRect();
}

// A whole raster serves the piece anywhere; a part only at its own place.
QByteArray TMovieRasters::ExactKey(const TMovieSymbol& s, const QString& text,
                                   const QTransform& device, const TMovieColor& color) const {
    if (FitsWhole(s, device)) {
        // The translation is left out, so a piece that only moves finds the same raster again.
        const double v[4] = {device.m11(), device.m12(), device.m21(), device.m22()};
        return Key('E', s, text, v, 4, color);
    }
    const double v[6] = {device.m11(),
                         device.m12(),
                         device.m21(),
                         device.m22(),
                         double(qRound(device.dx())),
                         double(qRound(device.dy()))};
    return Key('P', s, text, v, 6, color);
}

bool TMovieRasters::HasExact(const TMovieSymbol& s, const QString& text, const QTransform& device,
                             const TMovieColor& color) const {
    // Only a question, so the lookup does not refresh the raster's place in the budget's order.
    return FStore.Find(ExactKey(s, text, device, color), false) >= 0;
}

TMovieRasterJob TMovieRasters::Job(const TMovieSymbol& s, const QString& text) const {
    TMovieRasterJob job;
    job.IsText = s.Type == TMovieSymbol::Text;
    job.GuiOnly = job.IsText;
    job.Style = s.TextStyle;
    job.Text = text;
    // Without existing art SvgSerial stays 0, and Run then hands back a transparent image for
    // anything but text.
    if (FArt && s.Type == TMovieSymbol::Art && FArt->Exists(s.File, s.Element)) {
        job.Svg = FArt->Data(s.File);
        job.SvgSerial = FArt->Serial(s.File);
        job.Element = s.Element;
        job.GuiOnly = FArt->UsesFonts(s.File);
    }
    return job;
}

TMovieRasterJob TMovieRasters::ExactJob(const TMovieSymbol& s, const QString& text,
                                        const QTransform& device, const TMovieColor& color) const {
    TMovieRasterJob job = Job(s, text);
    job.Key = ExactKey(s, text, device, color);
    const QRect rect = ExactRect(s, device);
    // The rect's corner seen from the rounded device position, so ToImage puts that corner on
    // pixel (0, 0). With dx 100.4 and a rect starting at 99, o.x is 99 - 100 = -1 and the drawing
    // shifts right by 1. The fraction 0.4 is not drawn: exact pieces sit on whole pixels.
    const QPoint o = rect.topLeft() - QPoint(qRound(device.dx()), qRound(device.dy()));
    job.Size = rect.size();
    job.ToImage = Linear(device) * QTransform::fromTranslate(-o.x(), -o.y());
    job.Color = color;
    return job;
}

// The pointer leads into the store, and a later request may put that raster out to make room. Use
// it before asking for another, or keep the handle and ask Again.
const QImage* TMovieRasters::Exact(const TMovieSymbol& s, const QString& text,
                                   const QTransform& device, const TMovieColor& color,
                                   THandle* handle) {
    if (const QImage* hit = Hit(ExactKey(s, text, device, color), handle)) return hit;
    return Make(ExactJob(s, text, device, color), handle);
}

const QImage* TMovieRasters::Again(const THandle& handle) {
    TMovieRasterStore::TEntry* e = FStore.At(handle);
    if (!e) return nullptr;
    // Marks the use without building a key. Unlike Hit it leaves the raster's place in the
    // budget's order as it was.
    e->Frame = std::max(e->Frame, FFrame);
    return &e->Image;
}

// Recolouring costs by the pixel on every frame the colour changes: coloured rungs are smaller.
double TMovieRasters::LadderScale(const TMovieSymbol& s, const QTransform& d,
                                  const TMovieColor& color) {
    const double a = d.m11(), b = d.m12(), c = d.m21(), e = d.m22();
    const double sum = a * a + b * b + c * c + e * e, det = a * e - b * c;
    // The larger singular value of the 2 by 2 matrix, the most it stretches in any direction. For
    // scales 1.5 and 0.5, sum is 2.5 and det 0.75, the inner root is 2, and sigma is the root of
    // 4.5 / 2, which is 1.5. The max with 0 catches a rounding error below zero.
    const double sigma = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    // Rounded up to a power of two, so that a piece growing from just over 1 to 2 keeps the one
    // rung of scale 2 and is shrunk from it, not enlarged. The floor of 1e-6 keeps a flattened
    // piece from asking for the logarithm of 0.
    double scale = std::pow(2.0, std::ceil(std::log2(std::max(sigma, 1e-6))));
    const QRectF b0 = LocalBounds(s);
    const double side = std::max(b0.width(), b0.height());
    const int cap =
        color.IsIdentity() ? TMovieTuning::MaxLadderSide : TMovieTuning::MaxColouredLadderSide;
    // Past the cap the longer side sets the scale, and the raster is enlarged on the stage
    // instead. Symbols without extent do not get here, so side is not 0 in the division.
    if (side * scale > cap) scale = cap / side;
    return std::max(scale, 1e-3);
}

QTransform TMovieRasters::LadderTransform(const TMovieSymbol& s, const QTransform& device,
                                          const TMovieColor& color) {
    // Undoes the ToImage of LadderJob, then applies the placement: off with the margin, back to
    // symbol units, on to the corner of the bounds. The colour must be the one the raster was
    // asked for with, since it picks the cap and so the scale.
    const double scale = LadderScale(s, device, color);
    const QRectF b = LocalBounds(s);
    return QTransform::fromTranslate(-1, -1) * QTransform::fromScale(1 / scale, 1 / scale) *
           QTransform::fromTranslate(b.left(), b.top()) * device;
}

TMovieRasterJob TMovieRasters::LadderJob(const TMovieSymbol& s, const QString& text,
                                         double scale) const {
    TMovieRasterJob job = Job(s, text);
    job.Key = LadderKey(s, text, scale);
    const QRectF b = LocalBounds(s);
    // The 2 is a transparent margin of one pixel on each side, matched by the shift of (1, 1)
    // below. A width of 10.3 at scale 2 gives 21 + 2 = 23 pixels.
    job.Size = QSize(int(std::ceil(b.width() * scale)) + 2, int(std::ceil(b.height() * scale)) + 2);
    job.ToImage = QTransform::fromTranslate(-b.left(), -b.top()) *
                  QTransform::fromScale(scale, scale) * QTransform::fromTranslate(1, 1);
    return job;
}

const QImage* TMovieRasters::PlainLadder(const TMovieSymbol& s, const QString& text, double scale) {
    if (const QImage* hit = Hit(LadderKey(s, text, scale))) return hit;
    return Make(LadderJob(s, text, scale));
}

// A coloured rung is drawn ahead already coloured, so that a change of colour costs the
// frame nothing; drawn here, it is the plain rung recoloured (the same pixels).
void TMovieRasters::Prefetch(const TMovieSymbol& s, const QString& text, const QTransform& device,
                             const TMovieColor& color, bool moving, quint64 frame) {
    if (moving) {
        const double scale = LadderScale(s, device, color);
        TMovieRasterJob job = LadderJob(s, text, scale);
        if (!color.IsIdentity()) {
            job.Key = LadderKey(s, text, scale, color);
            job.Color = color;
            // A coloured rung lives only in the scratch entry, which lookups by Find pass over, so
            // it is compared here directly.
            if (!FStore.Scratch() || FStore.Scratch()->Key != job.Key) FPrefetch.Submit(job, frame);
        } else if (!WantedLater(job.Key, frame)) {
            FPrefetch.Submit(job, frame);
        }
        return;
    }
    if (!FitsExact(s, device)) return;
    const QByteArray key = ExactKey(s, text, device, color);
    // The order matters: WantedLater also marks a cached raster as used on that frame. Only when
    // there is none does the release mark decide, and it keeps a released raster from being drawn
    // ahead again.
    if (!WantedLater(key, frame) && !FStore.Released(key))
        FPrefetch.Submit(ExactJob(s, text, device, color), frame);
}

void TMovieRasters::Release(const QByteArray& key) {
    const int slot = FStore.Find(key, false);
    // Small rasters are left alone; they go by age or budget instead.
    if (slot >= 0 && FStore[slot].Large) FStore.Release(slot, TMovieTuning::MaxReleased);
}

void TMovieRasters::Drop(const QByteArray& key) {
    const int slot = FStore.Find(key, false);
    // A raster with a use foreseen after the present frame stays.
    if (slot >= 0 && FStore[slot].Large && FStore[slot].Frame <= FFrame) FStore.Forget(slot);
}

QByteArray TMovieRasters::KeyOf(const TMovieSymbol& s, const QString& text,
                                const QTransform& device, const TMovieColor& color,
                                bool moving) const {
    if (!moving) return ExactKey(s, text, device, color);
    const double scale = LadderScale(s, device, color);
    return LadderKey(s, text, scale, color);
}

// A use foreseen for a later frame stands until that frame has passed.
void TMovieRasters::MarkUsed(TMovieRasterStore::TEntry& e, quint64 frame) {
    e.Frame = std::max(e.Frame, frame);
    // Large decides how long Keep lets a raster lie, and whether Release and Drop touch it.
    e.Large = e.Image.sizeInBytes() >= TMovieTuning::LargeBytes;
}

// False, with `ink` untouched, when the raster is not cached; nothing is drawn to find out.
bool TMovieRasters::ExactInk(const TMovieSymbol& s, const QString& text, const QTransform& device,
                             const TMovieColor& color, QRect& ink) {
    const int slot = FStore.Find(ExactKey(s, text, device, color));
    if (slot < 0) return false;
    TMovieRasterStore::TEntry& e = FStore[slot];
    if (e.Image.sizeInBytes() > TMovieTuning::MaxInkBytes) { // not worth a scan on this thread
        ink = e.Image.rect();
        return true;
    }
    // Scanned once for each image: Put and Forget reset the ink along with the picture.
    if (!e.Ink) e.Ink = InkRect(e.Image);
    ink = *e.Ink;
    return true;
}

const QImage* TMovieRasters::Hit(const QByteArray& key, THandle* handle) {
    const int slot = FStore.Find(key);
    if (slot < 0) return nullptr;
    TMovieRasterStore::TEntry& e = FStore[slot];
    MarkUsed(e, FFrame);
    // On a miss the caller's handle keeps its old value.
    if (handle) *handle = FStore.HandleOf(slot);
    return &e.Image;
}

// A cached raster the rehearsal will need again counts as used on that frame, so that a
// large one is kept for it and no longer than that.
bool TMovieRasters::WantedLater(const QByteArray& key, quint64 frame) {
    const int slot = FStore.Find(key);
    if (slot >= 0) MarkUsed(FStore[slot], frame);
    return slot >= 0;
}

quint64 TMovieRasters::Keep(const TMovieRasterStore::TEntry& e) const {
    return TMovieTuning::Frames(e.Large ? TMovieTuning::KeepLargeMs : TMovieTuning::KeepMs, FFps);
}

int TMovieRasters::Age(quint64 frame, const QSet<QByteArray>& onStage, quint64 every) {
    if (frame < FFrame) { // the movie started again: its clock begins anew
        // Marks left from the earlier run would lie ahead of the new clock and hold their rasters
        // until it caught up.
        FStore.Restart(frame);
        FLastSweep = frame;
    }
    FFrame = frame;
    if (!SweepDue(frame, every)) return 0;
    FLastSweep = frame;
    const int before = CostKiB();
    FStore.DropWhere(onStage, [this, frame](const TMovieRasterStore::TEntry& e) {
        // The last frame of grace is included: used on frame 50 with a Keep of 10, a raster stays
        // on frame 60 and goes on 61.
        return e.Frame + Keep(e) < frame;
    });
    // The recoloured raster is large, and of one piece only: it goes with the piece.
    if (const TMovieRasterStore::TEntry* e = FStore.Scratch();
        e && (e->Frame + TMovieTuning::Frames(TMovieTuning::KeepLargeMs, FFps) < frame ||
              !onStage.contains(e->Key)))
        FStore.DropScratch();
    return before - CostKiB();
}

// Allows no time of grace, unlike Age, and does not move the clock. Rasters used or foreseen on
// `frame` or later stay, and so does the scratch one.
int TMovieRasters::DropUnusedBefore(quint64 frame, const QSet<QByteArray>& onStage) {
    const int before = CostKiB();
    FStore.DropWhere(onStage,
                     [frame](const TMovieRasterStore::TEntry& e) { return e.Frame < frame; });
    return before - CostKiB();
}

// A changing colour recolours the cached plain raster into one scratch raster (outside the
// budget) instead of drawing the art again; its pixels are reused while its size holds.
const QImage* TMovieRasters::Ladder(const TMovieSymbol& s, const QString& text,
                                    const QTransform& device, const TMovieColor& color) {
    const double scale = LadderScale(s, device, color);
    if (color.IsIdentity()) return PlainLadder(s, text, scale);
    const QByteArray key = LadderKey(s, text, scale, color);
    TMovieRasterStore::TEntry* scratch = FStore.Scratch();
    if (scratch && scratch->Key == key) {
        scratch->Frame = FFrame;
        return &scratch->Image;
    }
    QImage pixels;
    if (std::optional<QImage> ahead = FPrefetch.Take(key); ahead && !ahead->isNull()) {
        // Run has already coloured these pixels, so they skip Recolour.
        pixels = *ahead;
        ++FMadeAhead;
    } else {
        const QImage* plain = PlainLadder(s, text, scale);
        if (!plain) return nullptr;
        scratch = FStore.Scratch(); // the plain rung may have put out others, never this
        // Old or unfilled pixels do no harm, because Recolour writes every pixel, the transparent
        // ones included. Only the size has to match.
        if (scratch && scratch->Image.size() == plain->size())
            pixels = std::move(scratch->Image);
        else
            pixels = QImage(plain->size(), QImage::Format_ARGB32_Premultiplied);
        TMovieRasterJob::Recolour(*plain, pixels, color);
    }
    TMovieRasterStore::TEntry& made = FStore.PutScratch(key, std::move(pixels));
    made.Frame = FFrame;
    return &made.Image;
}

// A raster drawn ahead on a worker thread is taken (waiting if it is still being drawn);
// anything else is drawn here and now.
const QImage* TMovieRasters::Make(const TMovieRasterJob& job, THandle* handle) {
    const QSize& size = job.Size;
    // The 2 leaves room for the margin that LadderJob adds to a side.
    if (size.isEmpty() || size.width() > MaxExactSide + 2 || size.height() > MaxExactSide + 2)
        return nullptr;
    std::optional<QImage> ahead = FPrefetch.Take(job.Key);
    const bool drawn = ahead && !ahead->isNull();
    // Reached without a ready image when the job was not submitted, when no worker had started on
    // it, or when the worker's image came out null; the last is tried once more here.
    QImage image = drawn ? *ahead : job.Run();
    FMadeAhead += drawn;
    if (image.isNull()) return nullptr;
    ++FMade;
    // May put out others, least recently looked up first.
    FStore.FitBudget(std::max<qint64>(1, image.sizeInBytes() / 1024),
                     TMovieTuning::RasterBudgetBytes / 1024);
    // Room was made before this, so the new raster cannot be among those put out for it.
    FStore.Put(job.Key, std::move(image));
    // Put leaves the use frame and Large at their defaults; going through Hit sets both and fills
    // the handle.
    return Hit(job.Key, handle);
}
