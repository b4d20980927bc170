#pragma once

#include "TMovieColor.h"
#include "TMoviePrefetch.h"
#include "TMovieRasterJob.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTransform>
#include <functional>
#include <optional>
#include <unordered_map>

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
    static constexpr int BudgetKiB = 128 * 1024;
    // Frames a raster stays unused before it goes: long enough for the loops of a panel at
    // rest to come round, short for the large pictures of an intro.
    static constexpr quint64 KeepFrames = 96;
    static constexpr quint64 KeepLargeFrames = 2;
    static constexpr qsizetype LargeBytes = 1024 * 1024;
    static constexpr int MaxExactSide = 4096;
    static constexpr int MaxLadderSide = 1536;
    static constexpr int MaxColouredLadderSide = 1024;

    TMovieRasters();
    void SetArt(const TMovieArt* art);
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
    // on an earlier frame. It holds while the cache has dropped nothing since.
    struct TUse;
    struct THandle {
        const QImage* Image = nullptr;
        TUse* Use = nullptr;
        quint64 Generation = 0;
    };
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
    // MaxInkBytes (a background, a board) counts as inked all over: finding its ink would
    // hold up a frame, and such pieces seldom move.
    static constexpr qsizetype MaxInkBytes = 256 * 1024;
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
    int Age(quint64 frame, const QSet<QByteArray>& onStage, quint64 every = SweepFrames);
    // Every frame while the stage moves (an intro's pictures are large and short-lived);
    // at rest, where little comes and goes, twice a second.
    static constexpr quint64 SweepFrames = 1;
    static constexpr quint64 RestSweepFrames = 12;
    // Drops every raster last used before `frame` whose key `onStage` does not list;
    // returns the KiB dropped.
    int DropUnusedBefore(quint64 frame, const QSet<QByteArray>& onStage);
    // Whether the next Age call sweeps (so the caller gathers the keys on the stage).
    bool SweepDue(quint64 frame, quint64 every = SweepFrames) const {
        return frame >= FLastSweep + every;
    }

    int Made() const { return FMade; }
    int MadeAhead() const { return FMadeAhead; } // of those, drawn by workers
    int CostKiB() const { return FCache.totalCost() + int(FScratch.sizeInBytes() / 1024); }

    // Whether the exact raster of a piece is of the whole piece (not its part in the view):
    // then it is the same wherever the piece lies. A piece larger than the view that reaches
    // past it (a background bleeding past the stage) is drawn only where it meets the view.
    bool FitsWhole(const TMovieSymbol& symbol, const QTransform& device) const;

    struct TUse {
        quint64 Frame = 0; // of the last use, or of one the rehearsal foresees
        bool Large = false;
        std::optional<QRect> Ink; // found when first asked for
    };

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
    TUse& MarkUsed(const QByteArray& key, const QImage& image, quint64 frame);
    // Anything taken out of the cache or its uses ends every handle.
    void Forget(const QByteArray& key);

    const TMovieArt* FArt = nullptr;
    QRect FView;
    QCache<QByteArray, QImage> FCache;
    struct TKeyHash {
        size_t operator()(const QByteArray& key) const { return qHash(key); }
    };
    // Of each cached raster. A map whose entries stay where they are while others come and
    // go, so that a handle may point at one.
    std::unordered_map<QByteArray, TUse, TKeyHash> FUsed;
    quint64 FGeneration = 1;
    // Drops the rasters whose use `out` finds over, except those on the stage.
    void DropWhere(const QSet<QByteArray>& onStage, const std::function<bool(const TUse&)>& out);
    QSet<QByteArray> FReleased;
    quint64 FFrame = 0;
    quint64 FLastSweep = 0;
    TMoviePrefetch FPrefetch;
    QByteArray FScratchKey;
    QImage FScratch;
    quint64 FScratchUsed = 0; // the frame it was last drawn
    int FMade = 0;
    int FMadeAhead = 0;
};
