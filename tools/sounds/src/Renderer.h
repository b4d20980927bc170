#pragma once

#include "Score.h"

#include <vector>

struct Rendering {
    std::vector<double> samples; // exactly score.samples long, normalised
    double rawLoudness = 0;      // before normalising
    double gainDb = 0;           // applied to reach the common loudness
};

// Plays every track into one mono buffer. A loop's tails wrap round to its start, so
// the buffer repeats without a seam; any other sound fades out over its last "fadeout" seconds.
// Raises ScoreError when the score names an unknown instrument or a pitchless note
// for a pitched one, or when the sound would peak above the ceiling once normalised.
Rendering render(const Score& score);
