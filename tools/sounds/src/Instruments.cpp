#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// xorshift64*: the same numbers on every machine.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0; // [-1, 1)
    }

private:
    uint64_t state_;
};

// Raised-cosine ramp from 0 to 1 over `len` seconds.
double ramp(double t, double len) {
    if (t <= 0) return 0;
    if (t >= len) return 1;
    return 0.5 - 0.5 * std::cos(M_PI * t / len);
}

// Attack ramp, then held until the gate closes, then a raised-cosine release.
double gateEnvelope(double t, double attack, double gate, double release) {
    double a = ramp(t, attack);
    if (t <= gate) return a;
    return a * (1.0 - ramp(t - gate, release));
}

size_t lengthOf(double seconds, int rate) {
    return static_cast<size_t>(std::ceil(seconds * rate)) + 1;
}

// Partials above most of the band would fold back as harsh tones: they are left out.
bool audible(double f, int rate) {
    return f > 0 && f < 0.45 * rate;
}

struct Mode {
    double ratio, amp, decay; // decay: time constant in seconds
};

// A struck bar or plate: decaying sine modes, a soft mallet attack, a short fade at the end.
std::vector<double> struck(const Voice& v, const std::vector<Mode>& modes, double attack) {
    double longest = 0;
    for (const Mode& m : modes)
        longest = std::max(longest, m.decay);
    double len = std::max(6.0 * longest, 0.02);
    std::vector<double> out(lengthOf(len, v.rate));
    for (const Mode& m : modes) {
        double f = v.freq * m.ratio;
        if (!audible(f, v.rate)) continue;
        double w = kTwoPi * f / v.rate;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += m.amp * std::exp(-(i / double(v.rate)) / m.decay) * std::sin(w * i);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        out[i] *= v.velocity * ramp(t, attack) * (1.0 - ramp(t - (len - 0.01), 0.01));
    }
    return out;
}

std::vector<double> marimba(const Voice& v) {
    double base = std::clamp(0.5 * std::sqrt(262.0 / v.freq), 0.12, 1.0);
    // A marimba bar is tuned so its first overtones sit two octaves and three octaves
    // and a third above the fundamental; they die away much faster.
    double bright = 0.15 + 0.25 * v.velocity;
    std::vector<double> out =
        struck(v, {{1, 1, base}, {4, bright, base / 5}, {10.0, 0.06, base / 14}}, 0.0015);
    Noise n(v.seed);
    double lp = 0;
    for (size_t i = 0; i < out.size() && i < size_t(0.006 * v.rate); ++i) {
        lp += 0.3 * (n.next() - lp);
        out[i] += 0.04 * v.velocity * lp * (1.0 - i / (0.006 * v.rate));
    }
    return out;
}

std::vector<double> glock(const Voice& v) {
    double base = std::clamp(0.9 * std::sqrt(523.0 / v.freq), 0.25, 1.4);
    return struck(
        v, {{1, 1, base}, {2.76, 0.30, base / 2.5}, {5.40, 0.12, base / 5}, {8.93, 0.05, base / 9}},
        0.001);
}

std::vector<double> wood(const Voice& v) {
    Voice w = v;
    if (w.freq == 0) w.freq = 880;
    std::vector<double> out =
        struck(w, {{1, 1, 0.022}, {2.41, 0.35, 0.010}, {3.9, 0.12, 0.006}}, 0.0008);
    Noise n(v.seed);
    double lp = 0;
    for (size_t i = 0; i < out.size() && i < size_t(0.003 * v.rate); ++i) {
        lp += 0.5 * (n.next() - lp);
        out[i] += 0.10 * v.velocity * lp * (1.0 - i / (0.003 * v.rate));
    }
    return out;
}

// Harmonic partials with their own envelope, two voices a few cents apart for warmth.
std::vector<double> sustained(const Voice& v, const std::vector<double>& harmonics, double attack,
                              double release, double detuneCents, double decay) {
    double len = v.gate + release;
    std::vector<double> out(lengthOf(len, v.rate));
    int voices = detuneCents > 0 ? 2 : 1;
    for (int k = 0; k < voices; ++k) {
        double f0 =
            v.freq * (voices == 2 ? std::pow(2.0, (k ? 1 : -1) * detuneCents / 1200.0) : 1.0);
        for (size_t h = 0; h < harmonics.size(); ++h) {
            double f = f0 * (h + 1);
            if (!audible(f, v.rate) || harmonics[h] == 0) continue;
            double w = kTwoPi * f / v.rate, phase = 0.37 * h + 1.3 * k;
            for (size_t i = 0; i < out.size(); ++i)
                out[i] += harmonics[h] / voices * std::sin(w * i + phase);
        }
    }
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        double d = decay > 0 ? std::exp(-t / decay) : 1.0;
        out[i] *= v.velocity * d * gateEnvelope(t, attack, v.gate, release);
    }
    return out;
}

std::vector<double> pad(const Voice& v) {
    return sustained(v, {1, 0.32, 0.14, 0.07, 0.035, 0.018}, 0.30, 0.6, 5, 0);
}

std::vector<double> bass(const Voice& v) {
    std::vector<double> body = sustained(v, {1, 0.30, 0.08}, 0.008, 0.08, 0, 1.2);
    return body;
}

// A soft whistle: nearly a sine, with a late gentle vibrato and a breath of noise.
std::vector<double> flute(const Voice& v) {
    double release = 0.10, len = v.gate + release;
    std::vector<double> out(lengthOf(len, v.rate));
    Noise n(v.seed);
    double phase = 0, breath = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        double vib = 1.0 + 0.004 * ramp(t - 0.15, 0.25) * std::sin(kTwoPi * 5.0 * t);
        phase += kTwoPi * v.freq * vib / v.rate;
        double s = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        breath += 0.2 * (n.next() - breath);
        out[i] = v.velocity * gateEnvelope(t, 0.045, v.gate, release) * (s + 0.03 * breath);
    }
    return out;
}

// Two-operator FM: a mellow electric piano whose brightness fades as it rings.
std::vector<double> epiano(const Voice& v) {
    double release = 0.20, len = v.gate + release;
    std::vector<double> out(lengthOf(len, v.rate));
    double w = kTwoPi * v.freq / v.rate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        double index = (0.3 + 1.1 * v.velocity) * std::exp(-t / 0.25) + 0.15;
        double y = std::sin(w * i + index * std::sin(w * i));
        out[i] = v.velocity * std::exp(-t / 1.6) * gateEnvelope(t, 0.003, v.gate, release) * y;
    }
    return out;
}

std::vector<double> kick(const Voice& v) {
    double len = 0.5;
    std::vector<double> out(lengthOf(len, v.rate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        phase += kTwoPi * (50.0 + 70.0 * std::exp(-t / 0.025)) / v.rate;
        out[i] = v.velocity * ramp(t, 0.002) * std::exp(-t / 0.11) *
                 (1.0 - ramp(t - (len - 0.02), 0.02)) * std::sin(phase);
    }
    return out;
}

std::vector<double> shaker(const Voice& v) {
    double len = 0.18;
    std::vector<double> out(lengthOf(len, v.rate));
    Noise n(v.seed);
    double prev = 0, lp = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        double x = n.next();
        double hp = x - prev; // first difference: the noise loses its low end
        prev = x;
        lp += 0.6 * (hp - lp); // and its harshest top
        out[i] = 0.5 * v.velocity * ramp(t, 0.008) * std::exp(-t / 0.035) *
                 (1.0 - ramp(t - (len - 0.02), 0.02)) * lp;
    }
    return out;
}

// A soft rounded "bonk": a low tone that drops a little in pitch as it dies away.
std::vector<double> bonk(const Voice& v) {
    double f0 = v.freq > 0 ? v.freq : 196;
    double len = std::max(v.gate, 0.12);
    std::vector<double> out(lengthOf(len, v.rate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / double(v.rate);
        phase += kTwoPi * f0 * (1.0 + 0.45 * std::exp(-t / 0.018)) / v.rate;
        // The second and third partials carry the knock on small speakers that cannot
        // reproduce the fundamental.
        double tone = std::sin(phase) + 0.30 * std::exp(-t / 0.04) * std::sin(2 * phase) +
                      0.08 * std::exp(-t / 0.015) * std::sin(3 * phase);
        out[i] = v.velocity * ramp(t, 0.004) * std::exp(-t / 0.055) *
                 (1.0 - ramp(t - (len - 0.03), 0.03)) * tone;
    }
    return out;
}

struct Instrument {
    std::vector<double> (*make)(const Voice&);
    bool needsPitch; // false: "x" plays the instrument's own pitch, or it has none
};

const std::map<std::string, Instrument>& table() {
    static const std::map<std::string, Instrument> t = {
        {"marimba", {marimba, true}}, {"glock", {glock, true}}, {"wood", {wood, false}},
        {"pad", {pad, true}},         {"bass", {bass, true}},   {"flute", {flute, true}},
        {"epiano", {epiano, true}},   {"kick", {kick, false}},  {"shaker", {shaker, false}},
        {"bonk", {bonk, false}},
    };
    return t;
}

} // namespace

std::vector<double> renderNote(const std::string& instrument, const Voice& voice) {
    return table().at(instrument).make(voice);
}

bool isInstrument(const std::string& name) {
    return table().count(name) > 0;
}

bool needsPitch(const std::string& name) {
    return table().at(name).needsPitch;
}

std::vector<std::string> instrumentNames() {
    std::vector<std::string> names;
    for (const auto& [name, instrument] : table())
        names.push_back(name);
    return names;
}
