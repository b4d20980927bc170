#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>

// The player's tuning in one place: how long it keeps what it drew, how much of it, and how
// it paints. Durations are in milliseconds and sizes in bytes (or pixels, where a size is of
// the picture, not of the memory); a count of frames is derived from the movie's rate, which
// may be anything from 1 to 120 frames a second, so a movie keeps its rasters for the same
// time whatever its rate. None of these changes what is shown, only when and at what cost.
struct TMovieTuning {
    // Frames in `ms` at `fps` frames a second, rounded, and at least `least`.
    static constexpr quint64 Frames(int ms, int fps, quint64 least = 1) {
        const double frames = double(ms) * std::clamp(fps, 1, 1000) / 1000.0;
        return std::max<quint64>(least, quint64(frames + 0.5));
    }

    // --- The rasters
    // The rasters kept at most; past it the least recently used go.
    static constexpr qint64 RasterBudgetBytes = 128LL * 1024 * 1024;
    // Unused for this long a raster goes: the loops of a panel at rest come round within it.
    static constexpr int KeepMs = 4000;
    // A large raster (an intro's picture) goes almost at once: few of them are used twice.
    static constexpr int KeepLargeMs = 83;
    // From this size a raster counts as large.
    static constexpr qint64 LargeBytes = 1024 * 1024;
    // Rasters out of use are looked for on every frame while the stage moves (zero: every
    // frame) and twice a second at rest, where little comes and goes.
    static constexpr int SweepMs = 0;
    static constexpr int RestSweepMs = 500;
    // Larger than this a raster counts as inked all over: finding its ink would hold up a frame.
    static constexpr qint64 MaxInkBytes = 256 * 1024;
    // The sides of an exact raster and of a ladder's rungs (a recoloured rung is recoloured
    // by the pixel on every frame its colour changes, so it is smaller).
    static constexpr int MaxExactSide = 4096;
    static constexpr int MaxLadderSide = 1536;
    static constexpr int MaxColouredLadderSide = 1024;
    // Larger than this a turning piece is resampled rather than drawn exactly for every turn
    // it comes round to: a raster per turn of a large piece costs too much.
    static constexpr qint64 MaxLoopRasterPixels = 1024 * 1024;
    // The turns seen before, and the large rasters let go, are forgotten past these counts
    // (a movie that never repeats itself must not fill the memory with them).
    static constexpr int MaxSeenTurns = 20000;
    static constexpr int MaxReleased = 256;

    // --- Drawing ahead
    // The rehearsal draws each raster at most this long before it is due: the workers keep
    // ahead of an intro and what they drew is not held long.
    static constexpr int LeadMs = 167;
    // What was drawn ahead waits this long after its frame before it goes: the movie may
    // need a raster a little later than the rehearsal did (a piece that settles late).
    static constexpr int DropSlackMs = 500;
    // The rasters drawn ahead and not yet taken, at most.
    static constexpr qint64 PrefetchBudgetBytes = 32LL * 1024 * 1024;
    // The workers that draw ahead: two keep up with an intro and leave the GUI thread a core.
    static constexpr int PrefetchThreads = 2;
    // Idle workers end soon, and with them what they keep to draw (their SVG documents).
    static constexpr int PrefetchIdleMs = 2000;
    // Frames rehearsed from the start: an intro and the first rounds of its loops.
    static constexpr int RehearseMs = 5000;

    // --- The compositor
    // Two rectangles of a repaint merge when the one around both adds at most this many
    // pixels: every rectangle has its price in Qt and in the blits.
    static constexpr qint64 MergeSlackPixels = 64 * 64;
    // At rest the base is kept in columns this wide, so that the rows of a repaint lie close
    // together in memory.
    static constexpr int RestBaseColumn = 256;
    // A small repaint is painted in bands of at most this many rows: Qt hands a blit of more
    // than 95 rows to its thread pool, which costs more than a small blit.
    static constexpr int BandRows = 64;
    // A large repaint is painted in at most this many strips on as many threads.
    static constexpr int MaxStrips = 8;
    // A large repaint of fewer pixels is painted on one thread: a button's small movie
    // repaints itself whole many times a second at rest, and handing that to the strips
    // costs more than painting it.
    static constexpr qint64 MinStripPixels = 256 * 1024;
    // Idle strip threads end after this long.
    static constexpr int StripIdleMs = 5000;
    // A base made during an intro is cut into columns once the stage was at rest this long:
    // the intro's last frame has enough to do.
    static constexpr int CutBaseMs = 500;

    // --- Memory
    // Once the base has stood this long, the large pictures in it live on there only.
    static constexpr int ReleaseBaseMs = 167;
    // When the stage comes to rest, what was not used for this long goes at once.
    static constexpr int ArrivalKeepMs = 1000;
    // At rest the heap is given back once this much was dropped since the last time, and
    // no more often than this while rasters come and go.
    static constexpr qint64 GiveBackBytes = 1024 * 1024;
    static constexpr int GiveBackMs = 2000;

    // --- The clock
    // The clock catches up on at most this long in one go after the program was held up.
    static constexpr int MaxCatchUpMs = 83;
    // The longest sleep between wake-ups, so a long quiet stretch still meets the clock.
    static constexpr int MaxQuietMs = 1000;

    // --- The platform tricks
    // Each can be left out, so that what it earns can be measured against the plain path
    // (bench/README.md has the figures); one left out does not run at all. The programs
    // keep every one. Set before the first paint, while the program has no other thread.
    struct TTricks {
        bool MapThreshold = true; // the heap maps large blocks from a fixed size on
        bool Discard = true;      // pages of a picture being copied away are handed back
        bool Trim = true;         // the heaps are trimmed when pictures were dropped
        bool Strips = true;       // large repaints are painted in strips on threads
    };
    static void SetTricks(const TTricks& tricks);
};
