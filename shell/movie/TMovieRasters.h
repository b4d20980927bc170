#pragma once

#include "TMovieColor.h"
#include "TMoviePrefetch.h"
#include "TMovieRasterJob.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTransform>

class TMovieArt;
class TMovieSymbol;

// The rasters of artwork pieces, made on first use and kept (least recently used
// dropped past the budget). A piece at rest is drawn exactly for its size and turn and
// blitted without resampling; a piece whose size or turn is changing is drawn from a
// raster at the next step of a ladder of scales (powers of two),
// resampled, so a tween does not render vector art on every frame.
class TMovieRasters {
public:
    static constexpr int BudgetKiB = 256 * 1024;
    static constexpr int MaxExactSide = 4096;
    static constexpr int MaxLadderSide = 1536;
    static constexpr int MaxColouredLadderSide = 1024;

    TMovieRasters();
    void SetArt(const TMovieArt* art);
    void Clear();

    static QRectF LocalBounds(const TMovieSymbol& symbol);
    // False when the piece is too large to be drawn exactly.
    static bool FitsExact(const TMovieSymbol& symbol, const QTransform& device);
    static QRect ExactRect(const TMovieSymbol& symbol, const QTransform& device);
    static QTransform LadderTransform(const TMovieSymbol& symbol, const QTransform& device,
                                      const TMovieColor& color);

    // The image for ExactRect, drawn there unscaled.
    const QImage* Exact(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                        const TMovieColor& color);
    // The image to draw through LadderTransform.
    const QImage* Ladder(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                         const TMovieColor& color);

    // Whether the exact raster of a piece is cached (a looping motion that came round again).
    bool HasExact(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                  const TMovieColor& color) const;

    // Asks for the raster a piece will need (exact, or its rung when `moving`) to be drawn
    // ahead on a worker thread.
    void Prefetch(const TMovieSymbol& symbol, const QString& text, const QTransform& device,
                  const TMovieColor& color, bool moving);

    int Made() const { return FMade; }
    int MadeAhead() const { return FMadeAhead; } // of those, drawn by workers
    int CostKiB() const { return FCache.totalCost(); }

private:
    static QByteArray ExactKey(const TMovieSymbol& symbol, const QString& text,
                               const QTransform& device, const TMovieColor& color);
    static double LadderScale(const TMovieSymbol& symbol, const QTransform& device,
                              const TMovieColor& color);
    const QImage* PlainLadder(const TMovieSymbol& symbol, const QString& text, double scale);
    TMovieRasterJob Job(const TMovieSymbol& symbol, const QString& text) const;
    TMovieRasterJob ExactJob(const TMovieSymbol& symbol, const QString& text,
                             const QTransform& device, const TMovieColor& color) const;
    TMovieRasterJob LadderJob(const TMovieSymbol& symbol, const QString& text, double scale) const;
    const QImage* Make(const TMovieRasterJob& job);

    const TMovieArt* FArt = nullptr;
    QCache<QByteArray, QImage> FCache;
    TMoviePrefetch FPrefetch;
    QByteArray FScratchKey;
    QImage FScratch;
    int FMade = 0;
    int FMadeAhead = 0;
};
