/*
 * Encodes a page of 2-bit colour indices as a complete GIF in memory. Write lays down the fixed
 * header, colour table and image descriptor, then passes the indices through Compress and cuts the
 * code stream into sub-blocks. The blocks before the pixel data have fixed lengths, so the table
 * starts at byte 13, the extension at 25 and the image at 33, offsets that TPageCheck relies on.
 */
#include "TGifWriter.h"

#include "PagePalette.h"

#include <array>

namespace {

constexpr int MinCodeSize = 2;
constexpr int ClearCode = 1 << MinCodeSize;
constexpr int EndCode = ClearCode + 1;
constexpr int MaxCode = 4095;
constexpr int MaxWidth = 12;

// Packs variable-width codes least significant bit first, as GIF requires.
class TBitPacker {
public:
    // Fewer than 8 bits stay behind after a call, so with a code of at most 12 bits the 32-bit
    // buffer cannot overflow.
    void Put(int code, int width) {
        FBits |= quint32(code) << FCount;
        FCount += width;
        while (FCount >= 8) {
            FOut.append(char(FBits & 0xFF));
            FBits >>= 8;
            FCount -= 8;
        }
    }
    QByteArray Finish() {
        // The last partial byte is filled up with zero bits.
        if (FCount > 0) FOut.append(char(FBits & 0xFF));
        return FOut;
    }

private:
    QByteArray FOut;
    quint32 FBits = 0;
    int FCount = 0;
};

} // namespace

// Greedy LZW: the longest known string is extended until a symbol does not fit, then its code is
// written and the longer string gets the next code. Indices must be 0 to 3, as they subscript the
// trie. The input 3, 3, 3 gives the codes 4 (clear), 3, 6, 5 (end), where 6 stands for the pair 3,
// 3.
QByteArray TGifWriter::Compress(const std::vector<quint8>& indices) {
    // The dictionary as a trie: next[code][symbol] is the code of that string
    // extended by the symbol, or 0 when there is none yet.
    std::vector<std::array<quint16, 4>> next(MaxCode + 1, {0, 0, 0, 0});
    TBitPacker bits;
    int width = MinCodeSize + 1;
    int lastCode = EndCode;
    bits.Put(ClearCode, width);
    if (indices.empty()) {
        bits.Put(EndCode, width);
        return bits.Finish();
    }
    int current = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const int symbol = indices[i];
        if (next[current][symbol] != 0) {
            current = next[current][symbol];
            continue;
        }
        bits.Put(current, width);
        next[current][symbol] = quint16(++lastCode);
        // The decoder's dictionary runs one entry behind, so the width grows when code 8 is
        // assigned, not 7.
        if (lastCode >= (1 << width)) ++width;
        // A full dictionary is dropped before a 13-bit code could be needed; the clear code itself
        // still goes out at 12 bits.
        if (lastCode == MaxCode) {
            bits.Put(ClearCode, width);
            next.assign(MaxCode + 1, {0, 0, 0, 0});
            width = MinCodeSize + 1;
            lastCode = EndCode;
        }
        current = symbol;
    }
    bits.Put(current, width);
    // The decoder takes one more entry on reading that last code, and widens
    // its codes when that entry fills the width: the end code must follow.
    if (lastCode + 1 >= (1 << width) && width < MaxWidth) ++width;
    bits.Put(EndCode, width);
    return bits.Finish();
}

void TGifWriter::PutWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void TGifWriter::PutSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        // A length must fit one byte: 300 bytes become blocks of 255 and 45, then the zero that
        // ends the chain.
        const qsizetype length = qMin<qsizetype>(255, data.size() - at);
        out.append(char(length));
        out.append(data.mid(at, length));
    }
    out.append('\0');
}

QByteArray TGifWriter::Write(const TPageImage& page) {
    QByteArray out("GIF89a");
    PutWord(out, page.Width());
    PutWord(out, page.Height());
    // The explicit length is needed because the literal contains zero bytes.
    out.append("\x91\x00\x00", 3);
    for (QRgb colour : PagePalette::Colours) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    out.append("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    out.append('\x2C');
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, page.Width());
    PutWord(out, page.Height());
    out.append('\0');
    out.append(char(MinCodeSize));
    PutSubBlocks(out, Compress(page.Indices()));
    out.append('\x3B');
    return out;
}
