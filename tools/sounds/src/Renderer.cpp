/*
 * Turns a parsed score into one normalised mono buffer. Each track is checked and then played: its
 * notes are synthesised one by one and added into a buffer whose length is fixed beforehand.
 * Loudness is measured after the fade, a single gain moves the whole buffer to the target, and the
 * peak is tested last, on the scaled samples. Nothing is limited or clipped, so a score that peaks
 * too high is refused.
 */
#include "Renderer.h"

#include "Analysis.h"
#include "Instruments.h"

#include <cmath>

namespace {

// Rests never become notes, so a frequency of 0 here can only come from "x". It must not reach a
// pitched instrument, some of which divide by the frequency.
void checkTrack(const Score& score, const Track& track) {
    auto where = score.path + ":" + std::to_string(track.line) + ": ";
    if (!isInstrument(track.instrument)) {
        std::string names;
        for (const std::string& n : instrumentNames())
            names += " " + n;
        throw ScoreError(where + "unknown instrument \"" + track.instrument + "\"; known:" + names);
    }
    if (!needsPitch(track.instrument)) return;
    for (const Note& note : track.notes)
        for (double f : note.freqs)
            if (f == 0) throw ScoreError(where + track.instrument + " needs pitches, not \"x\"");
}

// With 1000 samples, a 300-sample note starting at 900 fills 900-999 and then, in a loop, 0-199;
// otherwise its last 200 samples are dropped. The modulo needs a non-empty buffer.
void mix(std::vector<double>& out, const std::vector<double>& note, long start, double gain,
         bool loop) {
    long n = static_cast<long>(out.size());
    for (size_t i = 0; i < note.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (loop)
            out[at % n] += gain * note[i];
        else if (at < n)
            out[at] += gain * note[i];
    }
}

void playTrack(std::vector<double>& out, const Score& score, const Track& track,
               size_t trackIndex) {
    double spb = score.samplesPerBeat(), gain = std::pow(10.0, track.gainDb / 20.0);
    for (size_t j = 0; j < track.notes.size(); ++j) {
        const Note& note = track.notes[j];
        for (size_t k = 0; k < note.freqs.size(); ++k) {
            Voice v;
            v.freq = note.freqs[k];
            v.gate = note.beats * spb / score.rate * track.legato;
            v.velocity = note.velocity;
            v.rate = score.rate;
            // Track, note and chord position all enter the seed, so repeated hits get different
            // noise but every render gets the same.
            v.seed = (trackIndex + 1) * 1000003ull + j * 131ull + k;
            mix(out, renderNote(track.instrument, v), std::lround(note.beat * spb), gain,
                score.loop);
        }
    }
}

// Works backwards from the last sample, which is multiplied by 0.
void fadeEnd(std::vector<double>& out, double seconds, int rate) {
    size_t len = std::min(out.size(), static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < len; ++i)
        out[out.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * i / len);
}

} // namespace

Rendering render(const Score& score) {
    Rendering r;
    r.samples.assign(score.samples, 0.0);
    for (size_t i = 0; i < score.tracks.size(); ++i) {
        checkTrack(score, score.tracks[i]);
        playTrack(r.samples, score, score.tracks[i], i);
    }
    if (!score.loop) fadeEnd(r.samples, score.fadeout, score.rate);
    r.rawLoudness = loudness(r.samples, score.rate);
    if (!std::isfinite(r.rawLoudness) || r.rawLoudness < -69)
        throw ScoreError(score.path + ": the score renders silence");
    // A raw loudness of -30 gives +6 dB, a factor of about 2.
    r.gainDb = kTargetLoudness - r.rawLoudness;
    double g = std::pow(10.0, r.gainDb / 20.0);
    for (double& s : r.samples)
        s *= g;
    double peak = peakDb(r.samples);
    if (peak > kPeakCeilingDb)
        throw ScoreError(score.path + ": peaks at " + std::to_string(peak) +
                         " dBFS once normalised (ceiling " + std::to_string(kPeakCeilingDb) +
                         "); soften its loudest notes");
    return r;
}
