#pragma once

#include <string>
#include <vector>

struct Pcm {
    int rate = 0;
    int channels = 1;
    std::vector<double> samples; // mono (the channels averaged), full scale = 1
};

// 16-bit PCM mono; samples beyond full scale are an error, never silently clipped.
void writeWav(const std::string& path, const std::vector<double>& samples, int rate);

// Reads 16-bit PCM RIFF WAVE, as the MP3 decoder writes it.
Pcm readWav(const std::string& path);
