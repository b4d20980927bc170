#pragma once

#include <QByteArray>
#include <QSize>
#include <cstdint>
#include <vector>

// A strict reader of GIF data: it walks the whole block structure and decodes
// the LZW data of every image, recording each way in which the data departs
// from the format instead of guessing past it. The first image's palette
// indices are kept, as far as they could be decoded.
class TGifDecoder {
public:
    enum TFault : uint32_t {
        NoHeader = 1 << 0,       // does not start with "GIF87a" or "GIF89a"
        DataEnds = 1 << 1,       // the data stops inside a block
        UnknownBlock = 1 << 2,   // a block that is neither extension, image nor trailer
        NoImage = 1 << 3,        // the trailer comes before any image
        BadCodeSize = 1 << 4,    // LZW minimum code size outside 2 to 8
        InvalidCode = 1 << 5,    // a code the table does not hold yet
        MissingEndCode = 1 << 6, // the code stream ends without end-of-information
        PixelCount = 1 << 7,     // the codes give more or fewer pixels than the image has
        BytesLeftOver = 1 << 8,  // data after the end code, or after the trailer
    };

    struct TResult {
        uint32_t Faults = 0;
        QSize Screen;
        QSize Image; // the first image's size
        // The first image's indices up to its first fault: complete when their
        // count is the image's area.
        std::vector<uint8_t> Indices;
        // At the first image's end code: the width it was read at and the next
        // free code of the table (0 when there was no end code).
        int EndCodeWidth = 0;
        int NextFreeCode = 0;
        int Clears = 0; // clear codes in the first image's data, the leading one included

        bool Has(TFault fault) const { return (Faults & fault) != 0; }
        bool Strict() const { return Faults == 0; }
        bool ImageComplete() const {
            return !Image.isEmpty() &&
                   qint64(Indices.size()) == qint64(Image.width()) * Image.height();
        }
    };

    static TResult Decode(const QByteArray& data);
    static bool HasHeader(const QByteArray& data);
};
