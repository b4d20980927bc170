#pragma once

#include "TPageImage.h"

#include <QByteArray>

// Writes a page as the one GIF89a form the colouring book ships: the logical
// screen of the page's size with the 4-entry global table (packed byte 0x91,
// background 0, aspect 0), one graphic control extension (no transparency,
// delay 0, no disposal), one image at 0,0 covering the screen with no local
// table and not interlaced, LZW minimum code size 2, and the trailer last.
class TGifWriter {
public:
    static QByteArray Write(const TPageImage& page);

    // The LZW code stream of the indices (minimum code size 2), unblocked.
    static QByteArray Compress(const std::vector<quint8>& indices);

private:
    static void PutWord(QByteArray& out, int value);
    static void PutSubBlocks(QByteArray& out, const QByteArray& data);
};
