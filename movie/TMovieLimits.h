#pragma once

#include <QtGlobal>

// How much work and memory one movie document may cause; a document over any of
// these is refused whole (movie/README.md, "Limits"). The shipped movies use
// under a quarter of each, most under a hundredth.
struct TMovieLimits {
    static constexpr qint64 DocumentBytes = 1024 * 1024;  // the JSON document itself
    static constexpr qint64 FileBytes = 16 * 1024 * 1024; // each artwork, font or sound file
    static constexpr int Symbols = 5000;
    static constexpr int LayersPerTimeline = 1000; // of one timeline, or parts of one look
    static constexpr int KeysPerTimeline = 10000;  // all layers of one timeline together
    static constexpr int Layers = 10000;           // in the whole document
    static constexpr int Keys = 50000;
    static constexpr int Actions = 50000;
    static constexpr int Depth = 32; // symbols inside symbols
    // Each timeline costs its frames times its layers and keys once, when its quiet
    // frames are found.
    static constexpr qint64 TimelineWork = 4000000;
    // With every clip and look unfolded, as if all were on the stage at once:
    static constexpr qint64 Instances = 10000;     // instances placed
    static constexpr qint64 ExpandedKeys = 100000; // keys evaluated for them on a frame
    static constexpr double RasterStages = 256;    // artwork area, scales included, in stage areas
};
