#pragma once

#include "TMovieDisplayList.h"
#include "TMovieRasters.h"

#include <QSize>
#include <memory>

class TMovieDocument;
class TMoviePlayer;

// Rehearses a movie silently from its first frame, a few frames ahead of the movie itself,
// and asks the movie's rasters for what each of the rehearsed frames will show, so that the
// workers draw it before it is due.
class TMovieRehearsal {
public:
    explicit TMovieRehearsal(TMovieRasters& rasters);
    ~TMovieRehearsal();

    // Rehearses `document` shown at `size` and asks for the rasters of its frames `from` to
    // `from + frames - 1`, the first `lead` of them at once.
    void Start(const TMovieDocument* document, const QSize& size, int from, int frames, int lead);
    void Stop();
    bool Running() const { return bool(FPlayer); }
    // Goes on to `frame` (no further than the last frame asked for); stops after that one.
    void RehearseTo(int frame);
    int Frame() const { return FFrame; }

private:
    TMovieRasters& FTarget;
    std::unique_ptr<TMoviePlayer> FPlayer;
    // The rehearsal's own display list, and the rasters it reckons places with (it draws none).
    TMovieRasters FGeometry;
    TMovieDisplayList FList{FGeometry};
    const TMovieDocument* FDoc = nullptr;
    QSize FSize;
    int FFrame = 0; // the frame it stands on (0: not placed yet)
    int FFrom = 0;
    int FTo = 0;
};
