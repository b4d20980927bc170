#pragma once

#include <QByteArray>
#include <QString>

// What an MP3 file says about its form, read from its frame headers and from the
// Xing/Info frame with the LAME tag that lame writes first.
struct Mp3Info {
    QString Error;            // empty when the whole file parsed as MPEG audio layer III
    int SampleRate = 0;       // the same in every frame, or Error says otherwise
    bool Mono = false;        // every frame single-channel
    int SamplesPerFrame = 0;  // 1152 (MPEG-1) or 576 (MPEG-2 and 2.5)
    qint64 AudioFrames = 0;   // frames after the Info frame
    qint64 TaggedFrames = -1; // the Info frame's own count, -1 when it has none
    int EncoderDelay = -1;    // samples, from the LAME tag; -1 without one
    int Padding = -1;

    // The length a gapless decoder gives: frames less the encoder's delay and padding.
    qint64 GaplessSamples() const;
};

Mp3Info ReadMp3Info(const QByteArray& file);
