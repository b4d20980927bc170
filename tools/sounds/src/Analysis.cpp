/*
 * Measures sound samples: gated loudness, peak and RMS level in decibels, and how rough the join
 * is when the sound loops. Loudness filters the signal, squares it, averages it over overlapping
 * blocks and then averages the blocks that pass two gates. The logarithms have a floor, so silence
 * gives a finite low number instead of minus infinity.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>

namespace {

// Second-order section, coefficients from the usual bilinear cookbook forms.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    // z1 must be updated before z2, since it needs the previous z2. The state carries over between
    // samples, so a new signal needs a new Biquad.
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad highShelf(double f0, double gainDb, double q, int rate) {
    // Dividing by 40 makes a the square root of the gain factor; the shelf reaches a squared at
    // high frequencies and 1 at low ones.
    double a = std::pow(10.0, gainDb / 40.0), w = 2 * M_PI * f0 / rate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + s;
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad highPass(double f0, double q, int rate) {
    double w = 2 * M_PI * f0 / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double blockLoudness(double meanSquare) {
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

} // namespace

double loudness(const std::vector<double>& x, int rate) {
    Biquad shelf = highShelf(1681.97, 4.0, 0.7072, rate), cut = highPass(38.135, 0.5003, rate);
    std::vector<double> sq(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        double y = cut.run(shelf.run(x[i]));
        sq[i] = y * y;
    }
    // At 48000 Hz a block has 4800 samples and the next starts 1200 later. A shorter sound becomes
    // one block of its full length.
    size_t block = std::min(x.size(), static_cast<size_t>(0.1 * rate)),
           hop = std::max<size_t>(block / 4, 1);
    std::vector<double> z;
    for (size_t start = 0; start + block <= sq.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += sq[i];
        z.push_back(sum / block);
    }
    // Averages the mean squares, not their decibel values, of the blocks louder than the gate; 0
    // when none is.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double v : z)
            if (blockLoudness(v) > gate) sum += v, ++n;
        return n ? sum / n : 0.0;
    };
    // The second gate lies 10 dB below the first average, so a first result of -20 drops blocks at
    // or below -30. It is not allowed under -70.
    double relative = blockLoudness(gatedMean(-70.0)) - 10.0;
    return blockLoudness(gatedMean(std::max(relative, -70.0)));
}

double toDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-10));
}

double peakDb(const std::vector<double>& x) {
    double p = 0;
    for (double v : x)
        p = std::max(p, std::fabs(v));
    return toDb(p);
}

double rmsDb(const std::vector<double>& x) {
    double s = 0;
    for (double v : x)
        s += v * v;
    return toDb(std::sqrt(s / std::max<size_t>(x.size(), 1)));
}

// Compares the sharpest bend around the loop point with the bends of the whole sound; a result
// near or below 1 means the join does not stand out. Sounds under 16 samples give 0.
double seamRatio(const std::vector<double>& x, int rate) {
    size_t n = x.size();
    if (n < 16) return 0;
    auto d2 = [&](size_t i) {
        // The second difference wraps around, so at i = 0 it uses the last two samples.
        return std::fabs(x[i % n] - 2 * x[(i + n - 1) % n] + x[(i + n - 2) % n]);
    };
    std::vector<double> all(n);
    for (size_t i = 0; i < n; ++i)
        all[i] = d2(i);
    size_t reach = static_cast<size_t>(0.002 * rate);
    double seam = 0;
    // Covers 2 ms on both sides of the join: 88 samples each way at 44100 Hz.
    for (size_t k = 0; k <= 2 * reach; ++k)
        seam = std::max(seam, d2(n - reach + k));
    // The 99.9 per cent point is used instead of the maximum, which the join itself could set.
    size_t q = static_cast<size_t>(0.999 * (n - 1));
    std::nth_element(all.begin(), all.begin() + q, all.end());
    return all[q] > 0 ? seam / all[q] : 0;
}
