/*
 * Reads a score in two passes. The first goes line by line: header words come before the first
 * "track" line, and whatever follows such a line is kept as raw tokens of that track. Once the
 * header has been checked, the second pass expands each track's repeats into a flat list and walks
 * it with a running beat, which places the notes and tests the bar lines. Each fault ends the
 * reading with a ScoreError.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The line travels with the text, so a fault found after repeats are expanded still points at the
// place where the token was written.
struct Token {
    std::string text;
    int line;
};

[[noreturn]] void fail(const std::string& path, int line, const std::string& what) {
    throw ScoreError(path + ":" + std::to_string(line) + ": " + what);
}

std::string show(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// Takes a plain number or one fraction: "3/4" gives 0.75. std::stod stops quietly at the first
// character it can't use, so the used length is compared with the whole text; that is what refuses
// "2x" and "1/2/3".
double parseNumber(const std::string& s, const std::string& path, int line) {
    size_t slash = s.find('/');
    try {
        size_t used = 0;
        if (slash != std::string::npos) {
            double a = std::stod(s.substr(0, slash), &used);
            if (used != slash) throw std::invalid_argument(s);
            std::string den = s.substr(slash + 1);
            double b = std::stod(den, &used);
            if (used != den.size() || b == 0) throw std::invalid_argument(s);
            return a / b;
        }
        double v = std::stod(s, &used);
        if (used != s.size()) throw std::invalid_argument(s);
        // std::stod's invalid_argument and out_of_range both derive from logic_error, so this one
        // handler also covers the throws above.
        return v;
    } catch (const std::logic_error&) {
        fail(path, line, "not a number: \"" + s + "\"");
    }
}

// The value goes through parseNumber, so a fraction that comes out whole is accepted: "8/2" is 4.
long parseCount(const std::string& s, const std::string& path, int line) {
    double v = parseNumber(s, path, line);
    if (v < 1 || v != std::floor(v)) fail(path, line, "not a positive whole number: \"" + s + "\"");
    return static_cast<long>(v);
}

// Scientific pitch: c4 is middle C, a4 is 440 Hz; '#' raises and 'b' lowers by a semitone.
double parsePitch(const std::string& s, const std::string& path, int line) {
    // Semitones above c, because octave numbers change at c and not at a.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (s.empty() || s[0] < 'a' || s[0] > 'g') fail(path, line, "not a pitch: \"" + s + "\"");
    int semitone = steps[s[0] - 'a'];
    // The first letter is already taken as the note, so a 'b' from here on is a flat: "bb3" is 11
    // - 1 = 10 semitones above c3.
    size_t i = 1;
    for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i)
        semitone += s[i] == '#' ? 1 : -1;
    if (i == s.size() || i + 1 != s.size() || s[i] < '0' || s[i] > '8')
        fail(path, line, "a pitch needs one octave digit 0-8: \"" + s + "\"");
    // a4 gives 12 * 5 + 9 = 69, the reference for 440 Hz. An accidental may cross the octave:
    // "cb4" gives 59, the same as b3.
    int midi = 12 * (s[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Each "[" starts a recursive call that shares `pos`, so the caller resumes just after the
// matching close. Brackets are recognised only as tokens of their own, set apart by spaces: "[ c4
// d4 ]*2" becomes c4 d4 c4 d4.
std::vector<Token> expandRepeats(const std::vector<Token>& in, size_t& pos, bool nested,
                                 const std::string& path) {
    std::vector<Token> out;
    while (pos < in.size()) {
        const Token& t = in[pos++];
        if (t.text == "[") {
            std::vector<Token> body = expandRepeats(in, pos, true, path);
            // A nested call returns only at a "]*" token and throws otherwise, so the token just
            // before `pos` is the closing one and carries the count.
            const Token& close = in[pos - 1];
            long times = parseCount(close.text.substr(2), path, close.line);
            if (times > 1000) fail(path, close.line, "more than 1000 repeats");
            for (long k = 0; k < times; ++k)
                out.insert(out.end(), body.begin(), body.end());
        } else if (t.text.rfind("]*", 0) == 0) {
            if (!nested) fail(path, t.line, "\"" + t.text + "\" without an opening \"[\"");
            return out;
        } else if (t.text[0] == ']') {
            fail(path, t.line, "a repeat closes with \"]*<times>\", not \"" + t.text + "\"");
        } else {
            out.push_back(t);
        }
    }
    // Only the outermost call may run out of tokens; a nested one that does has lost its close.
    if (nested) fail(path, in.empty() ? 0 : in.back().line, "\"[\" never closed");
    return out;
}

void addEvent(Track& track, const Token& t, double& beat, double& lastBeats, const Score& score) {
    std::string body = t.text;
    Note note;
    // The velocity is cut off first; otherwise it would be left in the duration text and fail to
    // parse.
    if (size_t at = body.find('@'); at != std::string::npos) {
        note.velocity = parseNumber(body.substr(at + 1), score.path, t.line);
        if (note.velocity <= 0 || note.velocity > 1)
            fail(score.path, t.line, "velocity must lie in (0, 1]: \"" + t.text + "\"");
        body = body.substr(0, at);
    }
    if (size_t colon = body.find(':'); colon != std::string::npos) {
        lastBeats = parseNumber(body.substr(colon + 1), score.path, t.line);
        if (lastBeats <= 0)
            fail(score.path, t.line, "duration must be positive: \"" + t.text + "\"");
        body = body.substr(0, colon);
    }
    note.beat = beat;
    note.beats = lastBeats;
    beat += lastBeats;
    // A rest has already moved the beat and set the carried duration, so it needs no note.
    if (body == "r") return;
    if (body == "x") {
        note.freqs.push_back(0);
    } else {
        std::stringstream chord(body);
        for (std::string p; std::getline(chord, p, '+');)
            note.freqs.push_back(parsePitch(p, score.path, t.line));
    }
    track.notes.push_back(note);
}

void buildTrack(Track& track, const std::vector<Token>& raw, const Score& score) {
    size_t pos = 0;
    std::vector<Token> tokens = expandRepeats(raw, pos, false, score.path);
    double beat = 0, lastBeats = 1;
    for (const Token& t : tokens) {
        if (t.text == "|") {
            double bar = beat / score.meter;
            if (std::fabs(bar - std::round(bar)) > 1e-9)
                fail(score.path, t.line,
                     "bar line at beat " + show(beat) + ", inside bar " +
                         std::to_string(static_cast<int>(bar) + 1));
            continue;
        }
        addEvent(track, t, beat, lastBeats, score);
    }
    // A track may end early, leaving silence. Scores timed by tempo have no bar count and skip
    // this test.
    if (score.bars > 0 && beat > score.bars * score.meter + 1e-9)
        fail(score.path, track.line, "track runs past the last bar");
}

// `need` counts the values after the key and must run before w[1] is read; the comma operators
// below guarantee that order. A repeated "output" adds paths, whereas other repeated keys replace
// the earlier value.
void headerLine(Score& s, const std::vector<std::string>& w, int line) {
    const std::string& key = w[0];
    auto need = [&](size_t n) {
        if (w.size() != n + 1)
            fail(s.path, line, "\"" + key + "\" takes " + std::to_string(n) + " value(s)");
    };
    if (key == "name") {
        std::string all;
        for (size_t i = 1; i < w.size(); ++i)
            all += (i > 1 ? " " : "") + w[i];
        s.name = all;
    } else if (key == "output") {
        if (w.size() < 2) fail(s.path, line, "\"output\" needs a path");
        s.outputs.insert(s.outputs.end(), w.begin() + 1, w.end());
    } else if (key == "format") {
        if (w.size() < 2 || (w[1] != "mp3" && w[1] != "wav"))
            fail(s.path, line, "format is mp3 <kbps> or wav");
        s.format = w[1];
        if (w[1] == "mp3")
            need(2), s.bitrate = parseCount(w[2], s.path, line);
        else
            need(1);
    } else if (key == "rate") {
        need(1), s.rate = parseCount(w[1], s.path, line);
    } else if (key == "samples") {
        need(1), s.samples = parseCount(w[1], s.path, line);
    } else if (key == "loop") {
        need(0), s.loop = true;
    } else if (key == "meter") {
        need(1), s.meter = parseCount(w[1], s.path, line);
    } else if (key == "bars") {
        need(1), s.bars = parseCount(w[1], s.path, line);
    } else if (key == "fadeout") {
        need(1), s.fadeout = parseNumber(w[1], s.path, line);
        if (s.fadeout < 0.001) fail(s.path, line, "\"fadeout\" is at least 0.001 s");
    } else if (key == "tempo") {
        need(1), s.tempo = parseNumber(w[1], s.path, line);
    } else {
        fail(s.path, line, "unknown header word \"" + key + "\"");
    }
}

// Settings follow the instrument as name and value pairs. The instrument's name is not checked
// here but when the score is rendered.
void trackLine(Score& s, const std::vector<std::string>& w, int line) {
    Track t;
    t.line = line;
    if (w.size() < 2) fail(s.path, line, "\"track\" needs an instrument");
    t.instrument = w[1];
    for (size_t i = 2; i < w.size(); i += 2) {
        if (i + 1 >= w.size()) fail(s.path, line, "\"" + w[i] + "\" needs a value");
        if (w[i] == "gain")
            t.gainDb = parseNumber(w[i + 1], s.path, line);
        else if (w[i] == "legato")
            t.legato = parseNumber(w[i + 1], s.path, line);
        else
            fail(s.path, line, "unknown track setting \"" + w[i] + "\"");
    }
    if (t.legato <= 0 || t.legato > 1) fail(s.path, line, "legato must lie in (0, 1]");
    s.tracks.push_back(t);
}

void checkHeader(const Score& s) {
    if (s.outputs.empty()) fail(s.path, 1, "no \"output\"");
    if (s.rate < 8000 || s.rate > 48000) fail(s.path, 1, "\"rate\" missing or outside 8000-48000");
    if (s.samples <= 0) fail(s.path, 1, "\"samples\" missing");
    if (s.samples > 600L * s.rate) fail(s.path, 1, "\"samples\" longer than ten minutes");
    // Equal truth values mean that both or neither were given.
    if ((s.bars > 0) == (s.tempo > 0))
        fail(s.path, 1, "give exactly one of \"bars\" and \"tempo\"");
    if (s.loop && s.bars == 0) fail(s.path, 1, "a loop gives its length in \"bars\"");
    if (s.tracks.empty()) fail(s.path, 1, "no \"track\"");
    if (s.fadeout * s.rate > s.samples) fail(s.path, 1, "\"fadeout\" is longer than the sound");
}

} // namespace

// With bars, the beat is stretched to fill the sound exactly: 176400 samples over 4 bars of 4 give
// 11025 per beat. A tempo of 120 at 22050 Hz gives the same. checkHeader ensures that the divisor
// in use is positive.
double Score::samplesPerBeat() const {
    if (bars > 0) return static_cast<double>(samples) / (bars * meter);
    return 60.0 * rate / tempo;
}

Score readScore(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScoreError(path + ": cannot open");
    Score s;
    s.path = path;
    std::vector<std::vector<Token>> raw;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // A comment starts at a '#' that begins a word; inside a pitch it is a sharp.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                text.resize(i);
                break;
            }
        std::stringstream ws(text);
        std::vector<std::string> words;
        for (std::string w; ws >> w;)
            words.push_back(w);
        if (words.empty()) continue;
        if (words[0] == "track") {
            trackLine(s, words, line);
            // Keeps `raw` in step with s.tracks: the same index must mean the same track when the
            // notes are built below.
            raw.emplace_back();
        } else if (s.tracks.empty()) {
            headerLine(s, words, line);
        } else {
            for (const std::string& w : words)
                raw.back().push_back({w, line});
        }
    }
    checkHeader(s);
    for (size_t i = 0; i < s.tracks.size(); ++i)
        buildTrack(s.tracks[i], raw[i], s);
    return s;
}
