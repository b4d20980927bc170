#pragma once

#include <vector>

// The one loudness every sound is normalised to. Measured as below, this is about
// 10 dB under ordinary music and speech, so the sounds stay quiet to talk over.
constexpr double kTargetLoudness = -24.0;
// No sample of a rendered sound may come closer to full scale than this, which
// leaves room for the MP3 coder's overshoot.
constexpr double kPeakCeilingDb = -3.0;

// Gated, frequency-weighted loudness in dB relative to full scale (close to LUFS):
// the weighting of ITU-R BS.1770 (a high shelf and a low cut), 100 ms blocks every
// 25 ms, blocks under -70 dB and then 10 dB under the mean left out. Short blocks
// suit effects of a few hundred milliseconds as well as music.
double loudness(const std::vector<double>& x, int rate);

double peakDb(const std::vector<double>& x);
double rmsDb(const std::vector<double>& x);
double toDb(double amplitude);

// How the sound runs on from its last sample into its first, as a loop does: the
// largest second difference within 2 ms of the seam, against the same measure's
// 99.9th percentile over the whole sound. A click at the seam stands far above 1.
double seamRatio(const std::vector<double>& x, int rate);
