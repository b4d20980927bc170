#pragma once

#include "TMovieItem.h"

#include <QByteArray>
#include <QHash>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <vector>

class TMovieInstance;
class TMovieRasters;

// The artwork pieces on the stage, bottom first, as the widget shows them: made anew each
// frame and compared with the last frame's, so that only what changed is painted again.
class TMovieDisplayList {
public:
    // `rasters` says where a piece's exact raster lies and whether it is cached already.
    explicit TMovieDisplayList(TMovieRasters& rasters) : FRasters(rasters) {}

    // Forgets the last frame: the next Update repaints the whole widget.
    void Clear();
    // Takes in the stage as it stands on `frame` of the clock, shown on a widget of `size`
    // through `stageToDevice`; returns the widget region that must be painted again.
    QRegion Update(const TMovieInstance* root, const QTransform& stageToDevice, const QSize& size,
                   quint64 frame);

    std::vector<TMovieItem>& Items() { return FItems; }
    const std::vector<TMovieItem>& Items() const { return FItems; }
    // How many entries at the bottom are the same as on the frame before.
    int StillPrefix() const { return FStill; }
    // Whether the last Update repainted the whole widget.
    bool All() const { return FWasAll; }
    // The root timeline stands still.
    bool AtRest() const { return FAtRest; }
    // The keys of the rasters the entries are drawn from.
    QSet<QByteArray> Keys() const;

    // Few rectangles, each painted a little larger, in place of many exact ones.
    static QRegion Simplify(std::vector<QRect> rects);

private:
    void Collect(const TMovieInstance& inst, const QTransform& parent, double alpha,
                 const TMovieColor& color, std::vector<TMovieItem>& out) const;
    void Place(TMovieItem& item, const TMovieItem* before);
    void PlaceExact(TMovieItem& item, const QRect& exact, const TMovieItem* before);
    bool ExactFromNow(const TMovieItem& item, const QRect& exact);
    std::vector<int> Match(const std::vector<TMovieItem>& now) const;
    QRegion Compare(const std::vector<TMovieItem>& now, const std::vector<int>& was) const;
    int Still(const std::vector<TMovieItem>& now) const;

    TMovieRasters& FRasters;
    std::vector<TMovieItem> FItems;
    QSize FSize;
    quint64 FFrame = 0;
    bool FAll = true;
    bool FWasAll = true;
    bool FAtRest = false;
    int FStill = 0;
    // Exact rasters for sizes and turns seen before: a looping motion is drawn exactly
    // from its second round on. Each turn is kept with the frame it was first seen on: two
    // pieces of one symbol turning together show the same turn on one frame, and that is
    // not yet a loop.
    QHash<QByteArray, quint64> FSeen;
};
