#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A score: the header says what file to make and in what form; each track is one
// instrument playing a list of notes placed on a grid of beats.
struct Note {
    double beat = 0;           // start, in beats from the beginning
    double beats = 1;          // written duration, in beats
    std::vector<double> freqs; // Hz; one for a note, several for a chord, 0 for a hit
    double velocity = 1;       // 0..1
};

struct Track {
    std::string instrument;
    double gainDb = 0;
    double legato = 0.9; // sounding fraction of a written duration
    int line = 0;
    std::vector<Note> notes;
};

struct Score {
    std::string path;
    std::string name;
    std::vector<std::string> outputs; // relative to the repository root
    std::string format = "mp3";       // "mp3" or "wav"
    int bitrate = 64;                 // kbit/s, MP3 only
    int rate = 0;
    long samples = 0;
    bool loop = false;
    int meter = 4;
    int bars = 0;
    double tempo = 0;
    double fadeout = 0.003; // seconds; sounds that are not loops fade out
    std::vector<Track> tracks;

    double samplesPerBeat() const;
};

class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises ScoreError("<file>:<line>: <what>") on the first fault.
Score readScore(const std::string& path);
