/*
 * Passes one frame number and one display list between the parts that draw the movie. Advance sets
 * the frame, Update refreshes the list for it and restacks the compositor, and Paint draws from
 * the list Update left, so a frame takes the calls in that order. A new document or size ends the
 * rehearsal and clears the list.
 */
#include "TMovieRenderer.h"

#include "TMovieDocument.h"
#include "TMovieTuning.h"
#include "TStageFit.h"

#include <algorithm>
#include <climits>

TMovieRenderer::TMovieRenderer() = default;
TMovieRenderer::~TMovieRenderer() = default;

void TMovieRenderer::SetDocument(const TMovieDocument* document) {
    // The rehearsal plays from a pointer to the old document, so it ends before that is replaced.
    FRehearsal.Stop();
    // Advance yields 1 or more, so its first call after this is not taken for a repeat.
    FFrame = 0;
    FDoc = document;
    FCompositor.SetBackground(document ? document->Background : QColor(Qt::white));
    FMemory.Reset(document ? document->Fps : 24);
    FRasters.SetArt(document ? &document->Art : nullptr);
    FRasters.SetRate(document ? document->Fps : 24);
    FList.Clear();
}

void TMovieRenderer::SetSize(const QSize& size) {
    if (size == FSize) return;
    FRehearsal.Stop();
    FSize = size;
    FRasters.SetView(size); // the rasters of the old size go
    FCompositor.SetSize(size);
    FList.Clear();
}

QTransform TMovieRenderer::StageToDevice() const {
    if (!FDoc) return {};
    return TStageFit::Of(FDoc->Stage, QSizeF(FSize));
}

QRegion TMovieRenderer::Update(const TMovieInstance* root) {
    const QRegion dirty = FList.Update(FDoc ? root : nullptr, StageToDevice(), FSize, FFrame);
    FCompositor.Restack(FList.StillPrefix(), FList.All());
    return dirty;
}

void TMovieRenderer::Paint(QPainter& painter, const QRegion& region) {
    FCompositor.Paint(painter, region, FList.Items(), FFrame, FList.AtRest(),
                      FMemory.CutBaseDue(FFrame, FList.AtRest()));
}

int TMovieRenderer::Lead() const {
    return int(TMovieTuning::Frames(TMovieTuning::LeadMs, FDoc ? FDoc->Fps : 24));
}

void TMovieRenderer::Prefetch(int from, int frames) {
    FRehearsal.Start(FDoc, FSize, from, frames, Lead());
}

// Called on every change; the work is done once a frame.
void TMovieRenderer::Advance(quint64 steps) {
    // Zero steps is frame 1. The cap leaves room in an int for adding Lead(), which is 4 at 24
    // frames a second.
    const int frame = int(std::min<quint64>(steps + 1, quint64(INT_MAX / 2)));
    if (quint64(frame) == FFrame) return;
    if (FRehearsal.Running()) FRehearsal.RehearseTo(frame + Lead());
    FFrame = quint64(frame);
    FMemory.Advance(FFrame, FList, FCompositor);
}
