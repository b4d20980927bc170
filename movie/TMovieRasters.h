#pragma once

#include "TMovieColor.h"
#include "TMoviePrefetch.h"
#include "TMovieRasterJob.h"
#include "TMovieRasterStore.h"
#include "TMovieTuning.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTransform>
#include <functional>
#include <optional>

class TMovieArt;
class TMovieSymbol;

// The rasters of artwork pieces, made on first use and kept while they are in use: one
// neither drawn nor on the stage for a while is dropped (and the least recently used
// past the budget). A piece at rest is drawn exactly for its size and turn and
// blitted without resampling; a piece whose size or turn is changing is drawn from a
// raster at the next step of a ladder of scales (powers of two),
// resampled, so a tween does not render vector art on every frame.
class TMovieRasters {
public:
    static constexpr int MaxExactSide = TMovieTuning::MaxExactSide;

    TMovieRasters();
    void SetArt(const TMovieArt* art);
    // The movie's rate: the keeping times are counted in its frames.
    void SetRate(int fps);
    // The widget's pixels: a piece too large to be drawn whole is drawn exactly for the
    // part inside them.
    void SetView(const QSize& size);
    void Clear();

    static QRectF LocalBounds(const TMovieSymbol& symbol);
    // Where the exact raster lies: the whole piece, or its part in the view; empty when
    // the piece cannot be drawn exactly.
    QRect ExactRect(const TMovieSymbol& symbol, const QTransform& device) const;
    bool FitsExact(const TMovieSymbol& symbol, const QTransform& device) const {
        return !ExactRect(symbol, device).isEmpty();
    }
    static QTransform LadderTransform(const TMovieSymbol& symbol, const QTransform& device,
                                      const TMovieColor& color);

    // What finds a cached exact raster again without a lookup, for a piece drawn from it
    // on an earlier frame. It holds while that raster is kept.
    using THandle = TMovieRasterStore::THandle;
    // The image for ExactRect, drawn there unscaled; `handle`, when given, is set to find it.
    const QImage* Exact(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                        const TMovieColor& color, THandle* handle = nullptr);
    // The image a handle found, counted as a use as Exact counts it; nullptr when the handle
    // no longer holds. (A use found so does not refresh the image's place in the budget's
    // order: at rest the budget is far off.)
    const QImage* Again(const THandle& handle);
    // The image to draw through LadderTransform.
    const QImage* Ladder(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                         const TMovieColor& color);

    // The part of a piece's cached exact raster that is not fully transparent, within the
    // raster: false when the raster is not cached. Asking is not a use. A raster larger than
    // MaxInkBytes (a background, a board) counts as inked all over.
    bool ExactInk(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                  const TMovieColor& color, QRect& ink);

    // Whether the exact raster of a piece is cached (a looping motion that came round again).
    bool HasExact(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                  const TMovieColor& color) const;

    // Asks for the raster a piece will need at `frame` (exact, or its rung when `moving`)
    // to be drawn ahead on a worker thread.
    void Prefetch(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                  const TMovieColor& color, bool moving, quint64 frame = 0);
    // Rasters asked for ahead for frames before `frame` and not taken are forgotten.
    void DropAheadBefore(quint64 frame) { FPrefetch.DropBefore(frame); }

    // A large raster whose picture is kept elsewhere is dropped, and not drawn ahead again.
    void Release(const QByteArray& key);
    // A large raster out of use is dropped now, unless the rehearsal foresees its use.
    void Drop(const QByteArray& key);

    // The key of the raster a piece is drawn from.
    QByteArray KeyOf(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                     const TMovieColor& color, bool moving) const;
    // The clock: `frame` is the movie's frame now. Every `every` frames, rasters not used
    // for their keeping time are dropped, except those whose keys `onStage` lists. Returns
    // the KiB dropped.
    int Age(quint64 frame, const QSet<QByteArray>& onStage, quint64 every = 1);
    // Drops every raster last used before `frame` whose key `onStage` does not list;
    // returns the KiB dropped.
    int DropUnusedBefore(quint64 frame, const QSet<QByteArray>& onStage);
    // Whether the next Age call sweeps (so the caller gathers the keys on the stage).
    bool SweepDue(quint64 frame, quint64 every = 1) const { return frame >= FLastSweep + every; }

    int Made() const { return FMade; }
    int MadeAhead() const { return FMadeAhead; } // of those, drawn by workers
    int CostKiB() const { return int(FStore.CostKiB()); }

    // Whether the exact raster of a piece is of the whole piece (not its part in the view):
    // then it is the same wherever the piece lies. A piece larger than the view that reaches
    // past it (a background bleeding past the stage) is drawn only where it meets the view.
    bool FitsWhole(const TMovieSymbol& symbol, const QTransform& device) const;

private:
    static QRect WholeRect(const TMovieSymbol& symbol, const QTransform& device);
    QByteArray ExactKey(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                        const TMovieColor& color) const;
    static double LadderScale(const TMovieSymbol& symbol, const QTransform& device,
                              const TMovieColor& color);
    const QImage* PlainLadder(const TMovieSymbol& symbol, const QString& text, double scale);
    TMovieRasterJob Job(const TMovieSymbol& symbol, const QString& text) const;
    TMovieRasterJob ExactJob(const TMovieSymbol& symbol, const QString& text,
                             const QTransform& device, const TMovieColor& color) const;
    TMovieRasterJob LadderJob(const TMovieSymbol& symbol, const QString& text, double scale) const;
    const QImage* Make(const TMovieRasterJob& job, THandle* handle = nullptr);
    const QImage* Hit(const QByteArray& key, THandle* handle = nullptr);
    bool WantedLater(const QByteArray& key, quint64 frame);
    void MarkUsed(TMovieRasterStore::TEntry& entry, quint64 frame);
    quint64 Keep(const TMovieRasterStore::TEntry& entry) const;

    const TMovieArt* FArt = nullptr;
    QRect FView;
    int FFps = 24;
    TMovieRasterStore FStore;
    quint64 FFrame = 0;
    quint64 FLastSweep = 0;
    TMoviePrefetch FPrefetch;
    int FMade = 0;
    int FMadeAhead = 0;
};
