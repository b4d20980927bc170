/*
 * Plays the document on a silent player of its own and passes the pieces of each requested frame
 * to the shared rasters' Prefetch. Start runs the first stretch, and later RehearseTo calls
 * continue from FFrame. The player doubles as the running flag: Stop destroys it.
 */
#include "TMovieRehearsal.h"

#include "TMovieDocument.h"
#include "TMoviePlayer.h"
#include "TStageFit.h"

#include <algorithm>

TMovieRehearsal::TMovieRehearsal(TMovieRasters& rasters) : FTarget(rasters) {}
TMovieRehearsal::~TMovieRehearsal() = default;

void TMovieRehearsal::Stop() {
    FPlayer.reset();
}

void TMovieRehearsal::Start(const TMovieDocument* document, const QSize& size, int from, int frames,
                            int lead) {
    Stop();
    if (!document || size.isEmpty() || frames <= 0) return;
    FPlayer = std::make_unique<TMoviePlayer>();
    FPlayer->Borrow(document);
    FPlayer->SetSilent(true);
    FPlayer->Play();
    FDoc = document;
    FSize = size;
    FGeometry.SetArt(&document->Art);
    FGeometry.SetView(size);
    FList.Clear();
    FFrame = 0;
    FFrom = from;
    FTo = from + frames - 1;
    // With `from` 1, `frames` 10 and `lead` 4, FTo is 10 and this call stops at frame 4.
    RehearseTo(from + lead - 1);
}

void TMovieRehearsal::RehearseTo(int frame) {
    frame = std::min(frame, FTo);
    const QTransform toDevice = FDoc ? TStageFit::Of(FDoc->Stage, QSizeF(FSize)) : QTransform();
    while (FPlayer && FFrame < frame) {
        // The first pass lists the stage as Play left it, without a step: that is frame 1.
        if (FFrame > 0) {
            if (!FPlayer->Animating()) break; // nothing more will change
            FPlayer->Step();
        }
        ++FFrame;
        FList.Update(FPlayer->Root(), toDevice, FSize, quint64(FFrame));
        // Frames before FFrom are still stepped through, as the player moves only one step at a
        // time.
        if (FFrame >= FFrom)
            for (const TMovieItem& item : FList.Items())
                FTarget.Prefetch(*item.Symbol, item.Text, item.Device, item.Color, item.Moving,
                                 quint64(FFrame));
    }
    if (FPlayer && FFrame >= FTo) Stop();
}
