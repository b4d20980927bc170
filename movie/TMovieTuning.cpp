#include "TMovieTuning.h"

#include "THeap.h"
#include "TMovieCompositor.h"

// The heap's switches live with the heap in the platform layer, which knows nothing of
// the player; this is the one place that sets them all.
void TMovieTuning::SetTricks(const TTricks& tricks) {
    THeap::TTricks heap;
    heap.MapThreshold = tricks.MapThreshold;
    heap.Discard = tricks.Discard;
    heap.Trim = tricks.Trim;
    THeap::SetTricks(heap);
    TMovieCompositor::TTricks compositor;
    compositor.Strips = tricks.Strips;
    TMovieCompositor::SetTricks(compositor);
}
