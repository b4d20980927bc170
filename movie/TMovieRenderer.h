#pragma once

#include "TMovieCompositor.h"
#include "TMovieDisplayList.h"
#include "TMovieMemoryPolicy.h"
#include "TMovieRasters.h"
#include "TMovieRehearsal.h"

#include <QColor>
#include <QRegion>
#include <QSize>
#include <QTransform>

class QPainter;
class TMovieDocument;
class TMovieInstance;

// Turns the stage into pixels of a widget of a given size: each frame a display list of the
// artwork pieces on the stage, compared with the last one so that only the rectangles that
// changed are painted again, each piece a cached raster, the still ones at the bottom
// composed once into a base. A rehearsal of the movie has the rasters drawn ahead, and the
// movie's clock lets those out of use go.
class TMovieRenderer {
public:
    void SetDocument(const TMovieDocument* document);
    void SetSize(const QSize& size);
    QSize Size() const { return FSize; }
    // Stage → widget pixels: one scale for both directions, the stage centred.
    QTransform StageToDevice() const;

    // Takes in the stage as it stands; returns the widget region that must be painted again.
    QRegion Update(const TMovieInstance* root);
    void Paint(QPainter& painter, const QRegion& region);

    TMovieRenderer();
    ~TMovieRenderer();

    // Rehearses the movie silently from its first frame and has the rasters of its frames
    // `from` to `from + frames - 1` drawn ahead on worker threads, each at most Lead() frames
    // before it is due (the clock paces the real frames; a raster not ready yet is waited
    // for). Advance moves the rehearsal on with the movie.
    void Prefetch(int from, int frames);
    int Lead() const;
    // The movie's clock: `steps` frames were stepped since its first frame. Keeps the
    // rehearsal Lead() frames ahead and lets rasters out of use go.
    void Advance(quint64 steps);

    const TMovieRasters& Rasters() const { return FRasters; }
    // The stage's background is fully opaque: the widget need not show what lies under it.
    bool Opaque() const { return FCompositor.Opaque(); }
    int BaseItems() const { return FCompositor.BaseItems(); }

private:
    const TMovieDocument* FDoc = nullptr;
    QSize FSize;
    quint64 FFrame = 0; // the clock's, from Advance
    TMovieRasters FRasters;
    TMovieDisplayList FList{FRasters};
    TMovieCompositor FCompositor{FRasters};
    TMovieRehearsal FRehearsal{FRasters};
    TMovieMemoryPolicy FMemory{FRasters};
};
