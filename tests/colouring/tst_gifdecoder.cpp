// The strict GIF reader on small hand-packed images: a sound one, and one of
// each fault it must find rather than read past.
#include "TGifDecoder.h"
#include "TestMain.h"

#include <QObject>
#include <QtTest>

namespace {

struct TCode {
    int Code;
    int Width;
};

// LZW codes (minimum code size 2) packed least significant bit first.
QByteArray Pack(const QList<TCode>& codes) {
    QByteArray out;
    quint32 bits = 0;
    int count = 0;
    for (const TCode& c : codes) {
        bits |= quint32(c.Code) << count;
        count += c.Width;
        for (; count >= 8; count -= 8, bits >>= 8)
            out.append(char(bits & 0xFF));
    }
    if (count > 0) out.append(char(bits & 0xFF));
    return out;
}

// A page-form GIF of the given image size around the code data, in one sub-block.
QByteArray Gif(QSize size, const QByteArray& lzw, const QByteArray& afterTrailer = {}) {
    QByteArray gif("GIF89a");
    auto word = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    word(size.width());
    word(size.height());
    gif.append("\x91\x00\x00", 3);
    gif.append("\x66\x66\x66\xC0\xC0\xC0\x00\x00\x00\xFF\xFF\xFF", 12);
    gif.append("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    gif.append('\x2C');
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    gif.append('\0').append('\x02');
    gif.append(char(lzw.size())).append(lzw).append('\0');
    return gif.append('\x3B').append(afterTrailer);
}

// Four white pixels: the table takes 6 and 7, so the fourth code and the end
// code are 4 bits wide.
const QList<TCode> FourWhite = {{4, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 4}, {5, 4}};

} // namespace

class TestGifDecoder : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void keepsTheIndicesUpToTheFirstFault();
};

void TestGifDecoder::faults_data() {
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<uint>("faults");
    const QSize four(2, 2);
    QTest::newRow("sound") << Gif(four, Pack(FourWhite)) << 0u;
    // 0, then 6 and 7 each the code the reader is about to make.
    QTest::newRow("codes not yet in the table")
        << Gif(QSize(7, 1), Pack({{4, 3}, {0, 3}, {6, 3}, {7, 3}, {0, 4}, {5, 4}})) << 0u;
    QTest::newRow("clear code midway")
        << Gif(four, Pack({{4, 3}, {3, 3}, {3, 3}, {4, 3}, {3, 3}, {3, 3}, {5, 3}})) << 0u;
    QTest::newRow("missing end code")
        << Gif(four, Pack(FourWhite.mid(0, 5))) << uint(TGifDecoder::MissingEndCode);
    // The eleventh code fills the 4-bit table; the end code written at 4 bits
    // ends on a byte, and the reader, now at 5 bits, runs out reading it.
    QList<TCode> oldWidth = {{4, 3}, {3, 3}, {3, 3}, {3, 3}};
    for (int i = 0; i < 8; ++i)
        oldWidth << TCode{3, 4};
    QTest::newRow("end code at the old width")
        << Gif(QSize(11, 1), Pack(oldWidth + QList<TCode>{{5, 4}}))
        << uint(TGifDecoder::MissingEndCode);
    QTest::newRow("end code at the new width")
        << Gif(QSize(11, 1), Pack(oldWidth + QList<TCode>{{5, 5}})) << 0u;
    QTest::newRow("invalid code: beyond the table")
        << Gif(four, Pack({{4, 3}, {3, 3}, {7, 3}, {5, 3}})) << uint(TGifDecoder::InvalidCode);
    QTest::newRow("invalid code: a string first after clear")
        << Gif(four, Pack({{4, 3}, {6, 3}, {5, 3}})) << uint(TGifDecoder::InvalidCode);
    QTest::newRow("too few pixels")
        << Gif(QSize(3, 2), Pack(FourWhite)) << uint(TGifDecoder::PixelCount);
    QTest::newRow("too many pixels")
        << Gif(QSize(3, 1), Pack(FourWhite)) << uint(TGifDecoder::PixelCount);
    QTest::newRow("data after the end code")
        << Gif(four, Pack(FourWhite) + QByteArray(1, '\0')) << uint(TGifDecoder::BytesLeftOver);
    QTest::newRow("bytes after the trailer")
        << Gif(four, Pack(FourWhite), QByteArray(2, '\0')) << uint(TGifDecoder::BytesLeftOver);
    QTest::newRow("no header") << Gif(four, Pack(FourWhite)).replace(0, 3, "XYZ")
                               << uint(TGifDecoder::NoHeader);
    QTest::newRow("version 88a") << Gif(four, Pack(FourWhite)).replace(3, 3, "88a")
                                 << uint(TGifDecoder::NoHeader);
    QTest::newRow("GIF87a is a header") << Gif(four, Pack(FourWhite)).replace(3, 3, "87a") << 0u;
    QTest::newRow("cut inside the image data")
        << Gif(four, Pack(FourWhite)).left(46)
        << uint(TGifDecoder::DataEnds | TGifDecoder::MissingEndCode | TGifDecoder::PixelCount);
    QTest::newRow("no trailer") << Gif(four, Pack(FourWhite)).chopped(1)
                                << uint(TGifDecoder::DataEnds);
    QTest::newRow("trailer before any image")
        << QByteArray("GIF89a\x02\x00\x02\x00\x00\x00\x00\x3B", 14) << uint(TGifDecoder::NoImage);
    QTest::newRow("unknown block")
        << Gif(four, Pack(FourWhite)).insert(33, '\x99') << uint(TGifDecoder::UnknownBlock);
    QTest::newRow("code size 12") << Gif(four, Pack(FourWhite)).replace(43, 1, "\x0C")
                                  << uint(TGifDecoder::BadCodeSize);
}

void TestGifDecoder::faults() {
    QFETCH(QByteArray, gif);
    QFETCH(uint, faults);
    const TGifDecoder::TResult result = TGifDecoder::Decode(gif);
    QCOMPARE(uint(result.Faults), faults);
    if (faults == 0) QVERIFY(result.ImageComplete());
}

void TestGifDecoder::keepsTheIndicesUpToTheFirstFault() {
    // Black, white, black-white, then an invalid code: three pixels and no more.
    const TGifDecoder::TResult cut =
        TGifDecoder::Decode(Gif(QSize(3, 2), Pack({{4, 3}, {2, 3}, {3, 3}, {6, 3}, {9, 4}})));
    QCOMPARE(uint(cut.Faults), uint(TGifDecoder::InvalidCode));
    QCOMPARE(cut.Indices, (std::vector<uint8_t>{2, 3, 2, 3}));
    QVERIFY(!cut.ImageComplete());
    const TGifDecoder::TResult whole = TGifDecoder::Decode(Gif(QSize(2, 2), Pack(FourWhite)));
    QCOMPARE(whole.Screen, QSize(2, 2));
    QCOMPARE(whole.Image, QSize(2, 2));
    QCOMPARE(whole.Indices, (std::vector<uint8_t>(4, 3)));
    QCOMPARE(whole.EndCodeWidth, 4);
    QCOMPARE(whole.NextFreeCode, 9);
}

PLATFORM_TEST_MAIN(TestGifDecoder)
#include "tst_gifdecoder.moc"
