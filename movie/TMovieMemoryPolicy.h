#pragma once

#include <QtGlobal>

class TMovieCompositor;
class TMovieDisplayList;
class TMovieRasters;

// When the rasters out of use go and when the heap is given back, on the movie's clock. An
// intro's pictures are large and short-lived; at rest little comes and goes, and the loops
// that come round again must find their rasters kept.
class TMovieMemoryPolicy {
public:
    explicit TMovieMemoryPolicy(TMovieRasters& rasters) : FRasters(rasters) {}

    // A movie of `fps` frames a second starts; its clock begins anew.
    void Reset(int fps);
    // The clock moved on to `frame` with the stage as `list` shows it, composed by `compositor`.
    void Advance(quint64 frame, const TMovieDisplayList& list, const TMovieCompositor& compositor);
    // Whether the stage has stood long enough for a base made while it moved to be cut.
    bool CutBaseDue(quint64 frame, bool atRest) const;

private:
    void ReleaseBase(quint64 frame, const TMovieDisplayList& list,
                     const TMovieCompositor& compositor);
    void GiveBack(quint64 frame, bool atRest, bool arrived);

    TMovieRasters& FRasters;
    int FFps = 24;
    bool FWasAtRest = false;
    quint64 FRestSince = 0;    // the frame the stage came to rest
    quint64 FReleasedBase = 0; // the base whose pictures were let go
    qint64 FFreedBytes = 0;    // dropped since the heap was last given back
    quint64 FLastGiveBack = 0;
    int FMadeAtGiveBack = 0; // the rasters made then
};
