#include "TGifDecoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxWidth = 12;

class TByteReader {
public:
    explicit TByteReader(const QByteArray& data) : FData(data) {}
    bool Has(qsizetype n) const { return FData.size() - FPos >= n; }
    bool AtEnd() const { return FPos >= FData.size(); }
    int Byte() { return quint8(FData[FPos++]); }
    int Word() {
        const int low = Byte();
        return low | (Byte() << 8);
    }
    void Skip(qsizetype n) { FPos += n; }
    QByteArray Take(qsizetype n) {
        const QByteArray part = FData.mid(FPos, n);
        FPos += n;
        return part;
    }

private:
    const QByteArray& FData;
    qsizetype FPos = 0;
};

// Codes least significant bit first, as GIF packs them.
class TBitReader {
public:
    explicit TBitReader(const QByteArray& data)
        : FData(reinterpret_cast<const uint8_t*>(data.constData())),
          FBits(qint64(data.size()) * 8) {}
    bool Has(int width) const { return FBits - FBit >= width; }
    // At most 12 bits, so three bytes always hold them.
    int Read(int width) {
        const qint64 at = FBit >> 3;
        uint32_t window = FData[at];
        if ((at + 1) * 8 < FBits) window |= uint32_t(FData[at + 1]) << 8;
        if ((at + 2) * 8 < FBits) window |= uint32_t(FData[at + 2]) << 16;
        const int code = int((window >> (FBit & 7)) & ((1u << width) - 1));
        FBit += width;
        return code;
    }
    // Whole bytes after the one that holds the last bit read.
    qint64 BytesLeft() const { return (FBits - FBit) / 8; }

private:
    const uint8_t* FData;
    qint64 FBits;
    qint64 FBit = 0;
};

// The string table: each entry is its prefix code plus one index, with its
// first index and its length kept so that the "code not yet in the table"
// case and the output need no extra walk.
class TLzwTable {
public:
    explicit TLzwTable(int minSize) : FClear(1 << minSize) {
        for (int i = 0; i < FClear; ++i) {
            FSuffix[i] = FFirst[i] = uint8_t(i);
            FLength[i] = 1;
        }
    }
    void Reset() { FNext = FClear + 2; }
    int Clear() const { return FClear; }
    int Next() const { return FNext; }
    void Add(int prefix, uint8_t index) {
        if (FNext >= MaxCodes) return;
        FPrefix[FNext] = uint16_t(prefix);
        FSuffix[FNext] = index;
        FFirst[FNext] = FFirst[prefix];
        FLength[FNext] = uint16_t(FLength[prefix] + 1);
        ++FNext;
    }
    uint8_t First(int code) const { return FFirst[code]; }
    int Length(int code) const { return FLength[code]; }
    // The first `keep` indices of the code's string, written from the back.
    void Emit(int code, int keep, uint8_t* out) const {
        for (int i = FLength[code] - 1; i >= 0; --i, code = FPrefix[code])
            if (i < keep) out[i] = FSuffix[code];
    }

private:
    int FClear;
    int FNext = 0;
    std::array<uint16_t, MaxCodes> FPrefix{};
    std::array<uint8_t, MaxCodes> FSuffix{};
    std::array<uint8_t, MaxCodes> FFirst{};
    std::array<uint16_t, MaxCodes> FLength{};
};

struct TLzwOutcome {
    uint32_t Faults = 0;
    int EndCodeWidth = 0;
    int NextFreeCode = 0;
    int Clears = 0;
};

// A code that is neither clear nor end: its string goes to out as far as the
// image's area reaches; false when the table does not hold the code yet.
bool TakeString(TLzwTable& table, int code, int previous, qint64 area, qint64& pixels,
                std::vector<uint8_t>& out) {
    const bool known = previous < 0 ? code < table.Clear() : code < table.Next();
    const bool pending = previous >= 0 && code == table.Next() && code < MaxCodes;
    if (!known && !pending) return false;
    if (previous >= 0) table.Add(previous, table.First(pending ? previous : code));
    const int length = table.Length(code);
    const int keep = int(std::clamp<qint64>(area - pixels, 0, length));
    if (keep > 0) {
        out.resize(out.size() + size_t(keep));
        table.Emit(code, keep, out.data() + out.size() - keep);
    }
    pixels += length;
    return true;
}

// Decodes into out, which stops growing at the first fault and at the
// image's area; a code after the area still counts towards PixelCount.
TLzwOutcome DecodeLzw(const QByteArray& codes, int minSize, qint64 area,
                      std::vector<uint8_t>& out) {
    const int clear = 1 << minSize, end = clear + 1;
    TLzwTable table(minSize);
    table.Reset();
    TBitReader bits(codes);
    TLzwOutcome outcome;
    int width = minSize + 1, previous = -1;
    qint64 pixels = 0;
    while (true) {
        if (!bits.Has(width)) {
            outcome.Faults |= TGifDecoder::MissingEndCode;
            break;
        }
        const int code = bits.Read(width);
        if (code == clear) {
            ++outcome.Clears;
            table.Reset();
            width = minSize + 1;
            previous = -1;
            continue;
        }
        if (code == end) {
            outcome.EndCodeWidth = width;
            outcome.NextFreeCode = table.Next();
            if (bits.BytesLeft() > 0) outcome.Faults |= TGifDecoder::BytesLeftOver;
            break;
        }
        if (!TakeString(table, code, previous, area, pixels, out)) {
            outcome.Faults |= TGifDecoder::InvalidCode;
            break;
        }
        previous = code;
        if (table.Next() >= (1 << width) && width < MaxWidth) ++width;
    }
    if (pixels != area && !(outcome.Faults & TGifDecoder::InvalidCode))
        outcome.Faults |= TGifDecoder::PixelCount;
    return outcome;
}

// The sub-blocks' data, joined; false when the data stops before the terminator.
bool ReadSubBlocks(TByteReader& in, QByteArray* joined) {
    while (in.Has(1)) {
        const int length = in.Byte();
        if (length == 0) return true;
        if (!in.Has(length)) {
            if (joined) joined->append(in.Take(length));
            return false;
        }
        if (joined)
            joined->append(in.Take(length));
        else
            in.Skip(length);
    }
    return false;
}

void SkipColourTable(TByteReader& in, int packed, TGifDecoder::TResult& result) {
    if (!(packed & 0x80)) return;
    const int bytes = 3 * (2 << (packed & 7));
    if (!in.Has(bytes)) result.Faults |= TGifDecoder::DataEnds;
    in.Skip(bytes);
}

// An image block after its 0x2C; false when the data ends inside it.
bool ReadImage(TByteReader& in, bool first, TGifDecoder::TResult& result) {
    if (!in.Has(10)) return false;
    in.Skip(4);
    const int width = in.Word(), height = in.Word();
    SkipColourTable(in, in.Byte(), result);
    if (result.Has(TGifDecoder::DataEnds) || !in.Has(1)) return false;
    const int minSize = in.Byte();
    QByteArray codes;
    const bool whole = ReadSubBlocks(in, &codes);
    if (first) result.Image = QSize(width, height);
    if (minSize < 2 || minSize > 8) {
        result.Faults |= TGifDecoder::BadCodeSize;
        return whole;
    }
    std::vector<uint8_t> scratch;
    std::vector<uint8_t>& out = first ? result.Indices : scratch;
    const TLzwOutcome lzw = DecodeLzw(codes, minSize, qint64(width) * height, out);
    result.Faults |= lzw.Faults;
    if (first) {
        result.EndCodeWidth = lzw.EndCodeWidth;
        result.NextFreeCode = lzw.NextFreeCode;
        result.Clears = lzw.Clears;
    }
    return whole;
}

void ReadBlocks(TByteReader& in, TGifDecoder::TResult& result) {
    bool image = false;
    while (true) {
        if (!in.Has(1)) {
            result.Faults |= TGifDecoder::DataEnds;
            return;
        }
        const int introducer = in.Byte();
        bool whole = true;
        if (introducer == 0x3B) {
            if (!in.AtEnd()) result.Faults |= TGifDecoder::BytesLeftOver;
            if (!image) result.Faults |= TGifDecoder::NoImage;
            return;
        } else if (introducer == 0x21) {
            whole = in.Has(1) && (in.Skip(1), ReadSubBlocks(in, nullptr));
        } else if (introducer == 0x2C) {
            whole = ReadImage(in, !image, result);
            image = true;
        } else {
            result.Faults |= TGifDecoder::UnknownBlock;
            return;
        }
        if (!whole) {
            result.Faults |= TGifDecoder::DataEnds;
            return;
        }
    }
}

} // namespace

bool TGifDecoder::HasHeader(const QByteArray& data) {
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

TGifDecoder::TResult TGifDecoder::Decode(const QByteArray& data) {
    TResult result;
    if (!HasHeader(data)) {
        result.Faults |= NoHeader;
        return result;
    }
    TByteReader in(data);
    in.Skip(6);
    if (!in.Has(7)) {
        result.Faults |= DataEnds;
        return result;
    }
    const int width = in.Word(), height = in.Word();
    result.Screen = QSize(width, height);
    const int packed = in.Byte();
    in.Skip(2);
    SkipColourTable(in, packed, result);
    if (!result.Has(DataEnds)) ReadBlocks(in, result);
    return result;
}
