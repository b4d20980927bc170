#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One note to be played by an instrument.
struct Voice {
    double freq = 0;     // Hz; 0 asks for the instrument's own pitch (unpitched hits)
    double gate = 0;     // seconds the note is held
    double velocity = 1; // 0..1
    int rate = 22050;
    uint64_t seed = 1; // noise seed, fixed per note so renders are reproducible
};

// The note's samples from its onset, release tail included; every note starts and
// ends at zero so that no note clicks.
std::vector<double> renderNote(const std::string& instrument, const Voice& voice);

bool isInstrument(const std::string& name);
bool needsPitch(const std::string& name); // else "x" hits are allowed
std::vector<std::string> instrumentNames();
