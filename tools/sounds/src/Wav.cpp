/*
 * Writes mono 16-bit PCM WAV files and reads 16-bit PCM ones back, mixing their channels down to
 * mono. Numbers are put together byte by byte, lowest first, so the result doesn't depend on the
 * machine's byte order. The writer scales by 32767 and the reader divides by 32768, so a round
 * trip comes back very slightly quieter.
 */
#include "Wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>(v >> 8));
}
// The casts to uint8_t stop bytes of 0x80 and above from being sign-extended. The caller must make
// sure that four bytes exist at p.
uint32_t get32(const std::string& b, size_t p) {
    return uint8_t(b[p]) | uint8_t(b[p + 1]) << 8 | uint8_t(b[p + 2]) << 16 |
           uint32_t(uint8_t(b[p + 3])) << 24;
}
uint16_t get16(const std::string& b, size_t p) {
    return uint8_t(b[p]) | uint8_t(b[p + 1]) << 8;
}

} // namespace

void writeWav(const std::string& path, const std::vector<double>& samples, int rate) {
    std::ofstream o(path, std::ios::binary);
    if (!o) throw std::runtime_error(path + ": cannot write");
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    o.write("RIFF", 4), put32(o, 36 + bytes), o.write("WAVE", 4);
    o.write("fmt ", 4), put32(o, 16), put16(o, 1), put16(o, 1), put32(o, rate), put32(o, rate * 2);
    put16(o, 2), put16(o, 16);
    o.write("data", 4), put32(o, bytes);
    for (double s : samples) {
        long v = std::lround(s * 32767.0);
        // Throws because the cast below would otherwise wrap a loud peak to the opposite sign.
        if (v > 32767 || v < -32768) throw std::runtime_error(path + ": sample beyond full scale");
        put16(o, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    if (!o) throw std::runtime_error(path + ": write failed");
}

// A file that can't be opened reads as empty and fails the RIFF test.
Pcm readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE"))
        throw std::runtime_error(path + ": not a RIFF WAVE file");
    Pcm pcm;
    int bits = 0;
    for (size_t p = 12; p + 8 <= b.size();) {
        std::string id = b.substr(p, 4);
        size_t size = get32(b, p + 4), body = p + 8;
        if (body + size > b.size()) size = b.size() - body; // streamed WAVs may claim more
        if (id == "fmt " && size >= 16) {
            if (get16(b, body) != 1) throw std::runtime_error(path + ": not PCM");
            pcm.channels = get16(b, body + 2);
            pcm.rate = static_cast<int>(get32(b, body + 4));
            bits = get16(b, body + 14);
        } else if (id == "data") {
            // `bits` stays 0 until a format chunk is read, so data that comes before it is refused
            // too.
            if (bits != 16 || pcm.channels < 1)
                throw std::runtime_error(path + ": only 16-bit PCM is read");
            // An incomplete last frame is dropped: 1003 bytes of stereo give 250 frames.
            size_t frames = size / (2 * pcm.channels);
            pcm.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                double sum = 0;
                for (int c = 0; c < pcm.channels; ++c)
                    sum +=
                        static_cast<int16_t>(get16(b, body + 2 * (i * pcm.channels + c))) / 32768.0;
                pcm.samples[i] = sum / pcm.channels;
            }
            return pcm;
        }
        // Chunks are padded to an even length: after 5 bytes the next one starts at body + 6.
        p = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no data chunk");
}
