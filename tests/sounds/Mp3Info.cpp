/*
 * Walks an MP3 held in memory from frame to frame and gathers its form and length without decoding
 * any sound. ReadMp3Info steps over the tags at both ends, then lets each header give the size
 * that leads to the next one, so the frames must lie back to back. A tag frame at the start is
 * read for its numbers and left out of the audio count. The first break in the chain ends the walk
 * with Error set and the values found so far.
 */
#include "Mp3Info.h"

#include <cstring>

namespace {

struct FrameHeader {
    bool Valid = false;
    int Version = 0; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int SampleRate = 0;
    int Bytes = 0;
    bool Mono = false;
};

FrameHeader ParseHeader(const uchar* p) {
    // The row is the header's two version bits. Row 1 is reserved and is turned away before the
    // lookup, so its zeros never become a divisor.
    static const int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    static const int kbpsV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                   112, 128, 160, 192, 224, 256, 320, 0};
    static const int kbpsV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    FrameHeader h;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0 || ((p[1] >> 1) & 3) != 1) return h; // layer III only
    h.Version = (p[1] >> 3) & 3;
    const int rateIndex = (p[2] >> 2) & 3, kbpsIndex = p[2] >> 4;
    if (h.Version == 1 || rateIndex == 3) return h;
    const int kbps = h.Version == 3 ? kbpsV1[kbpsIndex] : kbpsV2[kbpsIndex];
    if (kbps == 0) return h; // free format is not used by the programs' files
    h.SampleRate = rates[h.Version][rateIndex];
    // The size includes the four header bytes. MPEG-2 at 64 kbps and 22,050 Hz gives 72000 * 64 /
    // 22050 = 208, or 209 with the padding bit set.
    h.Bytes = (h.Version == 3 ? 144000 : 72000) * kbps / h.SampleRate + ((p[2] >> 1) & 1);
    h.Mono = (p[3] >> 6) == 3;
    h.Valid = true;
    return h;
}

qint64 Be32(const uchar* p) {
    return qint64(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The Info frame holds no audio: "Xing" or "Info" after the side information, then
// the LAME tag with the delay and padding in its bytes 21 to 23.
bool ReadInfoFrame(const uchar* frame, const FrameHeader& h, Mp3Info& info) {
    const int side = h.Version == 3 ? (h.Mono ? 17 : 32) : (h.Mono ? 9 : 17);
    const uchar* x = frame + 4 + side;
    if (4 + side + 8 > h.Bytes) return false;
    if (memcmp(x, "Xing", 4) != 0 && memcmp(x, "Info", 4) != 0) return false;
    const qint64 flags = Be32(x + 4);
    int at = 8;
    if (flags & 1) info.TaggedFrames = Be32(x + at), at += 4;
    if (flags & 2) at += 4;
    if (flags & 4) at += 100;
    if (flags & 8) at += 4;
    const uchar* lame = x + at;
    if (4 + side + at + 24 <= h.Bytes && memcmp(lame, "LAME", 4) == 0) {
        // Two 12-bit numbers share three bytes: 0x24 0x05 0x12 gives a delay of 0x240 = 576 and a
        // padding of 0x512 = 1298.
        info.EncoderDelay = lame[21] << 4 | lame[22] >> 4;
        info.Padding = (lame[22] & 0x0F) << 8 | lame[23];
    }
    return true;
}

qsizetype SkipId3v2(const QByteArray& file) {
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    if (file.size() < 10 || !file.startsWith("ID3")) return 0;
    // Each size byte carries seven bits, so 0, 0, 2, 1 means 2 * 128 + 1 = 257. The ten header
    // bytes and an optional footer are not counted in it.
    const qsizetype size =
        (p[6] & 0x7F) << 21 | (p[7] & 0x7F) << 14 | (p[8] & 0x7F) << 7 | (p[9] & 0x7F);
    return 10 + size + ((p[5] & 0x10) ? 10 : 0);
}

} // namespace

qint64 Mp3Info::GaplessSamples() const {
    if (EncoderDelay < 0) return AudioFrames * SamplesPerFrame;
    return AudioFrames * SamplesPerFrame - EncoderDelay - Padding;
}

Mp3Info ReadMp3Info(const QByteArray& file) {
    Mp3Info info;
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    qsizetype at = SkipId3v2(file), end = file.size();
    if (end - at >= 128 && file.mid(end - 128, 3) == "TAG") end -= 128; // ID3v1 trailer
    info.Mono = true;
    for (bool first = true; at < end; first = false) {
        // With fewer than four bytes left the header stays invalid, so ParseHeader never reads
        // past the end.
        const FrameHeader h = end - at >= 4 ? ParseHeader(p + at) : FrameHeader();
        if (!h.Valid || at + h.Bytes > end) {
            info.Error = QStringLiteral("no whole MPEG layer III frame at byte %1").arg(at);
            return info;
        }
        if (!first && h.SampleRate != info.SampleRate) {
            info.Error = QStringLiteral("sample rate changes at byte %1").arg(at);
            return info;
        }
        info.SampleRate = h.SampleRate;
        info.SamplesPerFrame = h.Version == 3 ? 1152 : 576;
        info.Mono = info.Mono && h.Mono;
        // A first frame without the tag is ordinary audio and is counted.
        if (!(first && ReadInfoFrame(p + at, h, info))) ++info.AudioFrames;
        at += h.Bytes;
    }
    if (info.AudioFrames == 0) info.Error = QStringLiteral("no audio frames");
    return info;
}
