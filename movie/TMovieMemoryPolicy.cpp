#include "TMovieMemoryPolicy.h"

#include "THeap.h"
#include "TMovieCompositor.h"
#include "TMovieDisplayList.h"
#include "TMovieRasters.h"
#include "TMovieTuning.h"

#include <algorithm>

void TMovieMemoryPolicy::Reset(int fps) {
    FFps = fps;
}

bool TMovieMemoryPolicy::CutBaseDue(quint64 frame, bool atRest) const {
    return atRest && frame >= FRestSince + TMovieTuning::Frames(TMovieTuning::CutBaseMs, FFps);
}

void TMovieMemoryPolicy::Advance(quint64 frame, const TMovieDisplayList& list,
                                 const TMovieCompositor& compositor) {
    using T = TMovieTuning;
    ReleaseBase(frame, list, compositor);
    // The movie may need a raster a little later than the rehearsal did (a piece that settles
    // a frame or two later): what was drawn ahead waits a while before it goes.
    const quint64 slack = T::Frames(T::DropSlackMs, FFps);
    FRasters.DropAheadBefore(frame > slack ? frame - slack : 0);
    const bool atRest = list.AtRest();
    const quint64 every = T::Frames(atRest ? T::RestSweepMs : T::SweepMs, FFps);
    FFreedBytes +=
        1024 *
        qint64(FRasters.Age(
            frame, FRasters.SweepDue(frame, every) ? list.Keys() : QSet<QByteArray>(), every));
    // When the stage comes to rest the intro is over: what it alone used goes at once,
    // while what the loops at rest used lately stays.
    const bool arrived = atRest && !FWasAtRest;
    FWasAtRest = atRest;
    if (arrived || frame < FRestSince) FRestSince = frame;
    const quint64 keep = T::Frames(T::ArrivalKeepMs, FFps);
    if (arrived && frame > keep)
        FFreedBytes += 1024 * qint64(FRasters.DropUnusedBefore(frame - keep, list.Keys()));
    GiveBack(frame, atRest, arrived);
}

// Once the base has stood for a while, the large pictures in it live on there only (a new
// base, rare at rest, draws them again).
void TMovieMemoryPolicy::ReleaseBase(quint64 frame, const TMovieDisplayList& list,
                                     const TMovieCompositor& compositor) {
    const int count = compositor.BaseItems();
    if (FReleasedBase == compositor.BaseSerial() || count == 0 ||
        frame < compositor.BaseFrame() + TMovieTuning::Frames(TMovieTuning::ReleaseBaseMs, FFps))
        return;
    FReleasedBase = compositor.BaseSerial();
    const std::vector<TMovieItem>& items = list.Items();
    for (int i = 0; i < count && i < int(items.size()); ++i)
        if (!items[i].Moving) FRasters.Release(items[i].Key(FRasters));
}

// Rasters dropped leave holes in the heap, and so does the workers' painting. Handing them
// back holds up other allocations for some milliseconds, so it is done only at rest: once
// when the stage comes to rest (an intro leaves the most), then after much was dropped, and
// now and then while rasters come and go. A stage whose loops only come round again leaves
// no holes, and handing back would walk the whole heap for nothing.
void TMovieMemoryPolicy::GiveBack(quint64 frame, bool atRest, bool arrived) {
    if (!atRest) return;
    if (frame < FLastGiveBack) FLastGiveBack = frame; // the movie started again
    const bool changed = FFreedBytes > 0 || FRasters.Made() != FMadeAtGiveBack;
    const quint64 every = TMovieTuning::Frames(TMovieTuning::GiveBackMs, FFps);
    if (!arrived && FFreedBytes < TMovieTuning::GiveBackBytes &&
        (!changed || frame < FLastGiveBack + every))
        return;
    THeap::GiveBack();
    FFreedBytes = 0;
    FLastGiveBack = frame;
    FMadeAtGiveBack = FRasters.Made();
}
