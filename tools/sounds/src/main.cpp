// soundsynth: renders a score to WAV, tells the regeneration script a score's form,
// and measures a decoded sound against the form it must have.
#include "Analysis.h"
#include "Renderer.h"
#include "Score.h"
#include "Wav.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Returns 2 so that the exit status separates a malformed command line from 1, which stands for an
// exception or a failed check.
int usage() {
    std::fprintf(stderr,
                 "usage: soundsynth render SCORE OUT.wav\n"
                 "       soundsynth info SCORE\n"
                 "       soundsynth check FILE.wav [--rate HZ] [--samples N] [--tolerance-ms MS]\n"
                 "                        [--loop] [--reference ORIGINAL.wav]\n");
    return 2;
}

// The WAV is written before the report is printed, so an exception from writeWav leaves no success
// line on stdout. The second loudness and the peak are measured on the rendered samples, not taken
// from the renderer's own figures.
int renderCommand(const std::string& scorePath, const std::string& out) {
    Score score = readScore(scorePath);
    Rendering r = render(score);
    writeWav(out, r.samples, score.rate);
    std::printf("%s: %ld samples at %d Hz (%.3f s), loudness %.1f -> %.1f dB (gain %+.1f dB), peak "
                "%.1f dBFS\n",
                scorePath.c_str(), score.samples, score.rate, double(score.samples) / score.rate,
                r.rawLoudness, loudness(r.samples, score.rate), r.gainDb, peakDb(r.samples));
    return 0;
}

int infoCommand(const std::string& scorePath) {
    Score s = readScore(scorePath);
    // Prints key=value lines; the single quotes keep the space-separated outputs together as one
    // value if a shell evaluates them.
    std::printf("format=%s\nbitrate=%d\nrate=%d\nsamples=%ld\nloop=%d\noutputs='", s.format.c_str(),
                s.bitrate, s.rate, s.samples, s.loop ? 1 : 0);
    for (size_t i = 0; i < s.outputs.size(); ++i)
        std::printf("%s%s", i ? " " : "", s.outputs[i].c_str());
    std::printf("'\n");
    return 0;
}

// How much worse the codec renders the seam than the rest: the signal-to-error ratio
// over the whole sound minus the worse of the ratios over its first and last frame,
// in dB. Close to 0 means the coder treats the seam like any other stretch.
double seamCodingLoss(const Pcm& decoded, const Pcm& reference) {
    // Samples are paired by index over the shorter length, so a time shift between the two sounds
    // counts as coding error.
    size_t n = std::min(decoded.samples.size(), reference.samples.size()), edge = 1152;
    // Below 4608 samples the two edge frames would make up too much of the whole for a comparison,
    // and the result is 0.
    if (n < 4 * edge) return 0;
    auto snr = [&](size_t from, size_t to) {
        // The tiny starting values keep the division and logarithm finite for silence or an exact
        // match.
        double sig = 1e-20, err = 1e-20;
        for (size_t i = from; i < to; ++i) {
            sig += reference.samples[i] * reference.samples[i];
            err += std::pow(decoded.samples[i] - reference.samples[i], 2);
        }
        return 10 * std::log10(sig / err);
    };
    // With 20 dB overall, 14 dB in the first frame and 17 dB in the last, the loss is 20 - 14 = 6
    // dB.
    return snr(0, n) - std::min(snr(0, edge), snr(n - edge, n));
}

// Needs argc of at least 3, which main ensures. The file is read before the options are parsed.
int checkCommand(int argc, char** argv) {
    Pcm pcm = readWav(argv[2]);
    // Zero means that no rate or length was demanded, and the matching test below is skipped.
    long wantRate = 0, wantSamples = 0;
    double toleranceMs = 5;
    bool loop = false;
    const char* reference = nullptr;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        // A value option given last without its value fails every branch and ends in usage().
        bool hasValue = i + 1 < argc;
        if (a == "--rate" && hasValue)
            wantRate = std::atol(argv[++i]);
        else if (a == "--samples" && hasValue)
            wantSamples = std::atol(argv[++i]);
        else if (a == "--tolerance-ms" && hasValue)
            toleranceMs = std::atof(argv[++i]);
        else if (a == "--reference" && hasValue)
            reference = argv[++i];
        else if (a == "--loop")
            loop = true;
        else
            return usage();
    }
    size_t n = pcm.samples.size();
    std::printf(
        "  measured: %d Hz, %d channel(s), %zu samples (%.4f s), peak %.1f dBFS, RMS %.1f dBFS, "
        "loudness %.1f dB",
        pcm.rate, pcm.channels, n, double(n) / pcm.rate, peakDb(pcm.samples), rmsDb(pcm.samples),
        loudness(pcm.samples, pcm.rate));
    if (loop) std::printf(", seam ratio %.2f", seamRatio(pcm.samples, pcm.rate));
    // The coding loss is only reported; it has no effect on the verdict.
    if (reference)
        std::printf(", seam coding loss %.1f dB", seamCodingLoss(pcm, readWav(reference)));
    std::printf("\n");
    bool ok = pcm.channels == 1 && (!wantRate || pcm.rate == wantRate);
    // The tolerance is converted at the measured rate: 5 ms at 44100 Hz is 220.5 samples, so a
    // difference of 220 passes and 221 fails.
    if (wantSamples && std::fabs(double(n) - wantSamples) > toleranceMs * 1e-3 * pcm.rate)
        ok = false;
    if (loop && seamRatio(pcm.samples, pcm.rate) > 1.0) ok = false;
    if (!ok) std::fprintf(stderr, "%s: not in the required form\n", argv[2]);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // argc is tested first, so argv[1] is read only when it exists.
        if (argc == 4 && !std::strcmp(argv[1], "render")) return renderCommand(argv[2], argv[3]);
        if (argc == 3 && !std::strcmp(argv[1], "info")) return infoCommand(argv[2]);
        if (argc >= 3 && !std::strcmp(argv[1], "check")) return checkCommand(argc, argv);
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundsynth: %s\n", e.what());
        return 1;
    }
}
