/*
 * Pins down StretchBlt pixel by pixel on pictures written as text. When an axis grows, destination
 * pixel d copies source floor(d * src / dst); when it shrinks, source pixel s goes to floor(s *
 * dst / src) and the pixels that meet there are ANDed. Each axis follows its own case. The tests
 * go from whole pictures to offset and clipped rectangles, then to refused calls, canvases and
 * overlapping images, and end with thin lines at many widths.
 */
#include "AsciiPicture.h"
#include "StretchBlt.h"
#include "TCanvas.h"
#include "TestMain.h"

#include <QObject>
#include <QtTest>

// The black-on-white rule on small pictures: each character is a pixel,
// '#' black, '.' white, letters colours (AsciiPicture.h).
class TestStretchBlt : public QObject {
    Q_OBJECT

private slots:
    void wholePicture_data();
    void wholePicture();
    void rectangles_data();
    void rectangles();
    void refusedCalls_data();
    void refusedCalls();
    void canvasHasNoChangeNotice();
    void thinLinesSurviveEveryReduction_data();
    void thinLinesSurviveEveryReduction();
};

void TestStretchBlt::wholePicture_data() {
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("same size copies")
        << QStringList{"#.r", "y.c"} << QSize(3, 2) << QStringList{"#.r", "y.c"};
    QTest::newRow("enlarging 2x repeats pixels")
        << QStringList{"#.", ".r"} << QSize(4, 4) << QStringList{"##..", "##..", "..rr", "..rr"};
    QTest::newRow("enlarging 2 to 5: d takes floor(d*2/5)")
        << QStringList{"#r"} << QSize(5, 1) << QStringList{"###rr"};
    QTest::newRow("enlarging 3 to 7: d takes floor(d*3/7)")
        << QStringList{"#.r"} << QSize(7, 1) << QStringList{"###..rr"};
    // The AND works on each channel: FF0000 & FFFF00 leaves FF0000, red, and 00FFFF & FFFF00
    // leaves 00FF00, green.
    QTest::newRow("halving ANDs pairs: red&yellow, cyan&yellow")
        << QStringList{"rycy"} << QSize(2, 1) << QStringList{"rg"};
    // Source s goes to floor(s*3/5), which gives 0, 0, 1, 1, 2. The black pixel at 2 therefore
    // lands in column 1.
    QTest::newRow("5 to 3: sources 0,1 | 2,3 | 4")
        << QStringList{"..#.."} << QSize(3, 1) << QStringList{".#."};
    // The last source pixel has destination 2 to itself, as floor(4*3/5) is 2. Plain sampling at
    // floor(d*5/3) would read only 0, 1 and 3 and lose it.
    QTest::newRow("5 to 3: a dropped last pixel")
        << QStringList{"....#"} << QSize(3, 1) << QStringList{"..#"};
    // The AND is taken bit by bit, so two greys can give a third that is neither of them.
    QTest::newRow("two greys AND to a darker one")
        << QStringList{"dl"} << QSize(1, 1) << QStringList{"4"};
    QTest::newRow("one black pixel darkens the whole reduction")
        << QStringList{"...", "..#", "..."} << QSize(1, 1) << QStringList{"#"};
    QTest::newRow("thin vertical line kept in 2-D")
        << QStringList{"...#.", "...#.", "...#."} << QSize(3, 2) << QStringList{".#.", ".#."};
    // Five rows go to three as 0,1 | 2,3 | 4, so the black row 3 darkens the middle one, while
    // each white row elsewhere leaves its result white.
    QTest::newRow("thin horizontal line kept in 2-D")
        << QStringList{"...", "...", "...", "###", "..."} << QSize(2, 3)
        << QStringList{"..", "##", ".."};
    // Across, four columns become two by ANDing pairs with white, which changes nothing. Down, the
    // single row is repeated three times.
    QTest::newRow("shrinking one axis, enlarging the other")
        << QStringList{"#.r."} << QSize(2, 3) << QStringList{"#r", "#r", "#r"};
}

void TestStretchBlt::wholePicture() {
    QFETCH(QStringList, source);
    QFETCH(QSize, size);
    QFETCH(QStringList, expected);
    const QImage src = ascii::Picture(source);
    QImage dest(size, QImage::Format_RGB888);
    // The fill is not white, so a pixel that the call fails to write cannot pass for a white one.
    dest.fill(Qt::magenta);
    QVERIFY(StretchBlt(dest, 0, 0, size.width(), size.height(), src, 0, 0, src.width(),
                       src.height(), SRCCOPY));
    QCOMPARE(ascii::Rows(dest), expected);
}

void TestStretchBlt::rectangles_data() {
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QStringList>("expected");
    // The source is {"#r", "yc"}; the destination starts white, 3 x 3.
    QTest::newRow("placed at an offset")
        << QRect(1, 1, 2, 2) << QRect(0, 0, 2, 2) << QStringList{"...", ".#r", ".yc"};
    QTest::newRow("part of the source")
        << QRect(0, 0, 1, 1) << QRect(1, 1, 1, 1) << QStringList{"c..", "...", "..."};
    QTest::newRow("column squeezed to a pixel, red&cyan is black")
        << QRect(2, 0, 1, 1) << QRect(1, 0, 1, 2) << QStringList{"..#", "...", "..."};
    // The mapping uses the full 4 x 4 rectangle, where d = 0 to 3 reads sources 0, 0, 1, 1.
    // Clipping removes d = 0 and leaves 0, 1, 1, hence "#rr". Clipping first and then stretching 2
    // to 3 would give "##r".
    QTest::newRow("clipped at the top left keeps the mapping")
        << QRect(-1, -1, 4, 4) << QRect(0, 0, 2, 2) << QStringList{"#rr", "ycc", "ycc"};
    QTest::newRow("clipped at the bottom right")
        << QRect(2, 2, 4, 4) << QRect(0, 0, 2, 2) << QStringList{"...", "...", "..#"};
    // Nothing is drawn, yet the call still counts as a success: a destination outside the image is
    // clipped, not refused.
    QTest::newRow("wholly outside draws nothing")
        << QRect(3, 0, 2, 2) << QRect(0, 0, 2, 2) << QStringList{"...", "...", "..."};
}

void TestStretchBlt::rectangles() {
    QFETCH(QRect, to);
    QFETCH(QRect, from);
    QFETCH(QStringList, expected);
    const QImage src = ascii::Picture({"#r", "yc"});
    QImage dest = ascii::Picture({"...", "...", "..."});
    QVERIFY(StretchBlt(dest, to.x(), to.y(), to.width(), to.height(), src, from.x(), from.y(),
                       from.width(), from.height(), SRCCOPY));
    QCOMPARE(ascii::Rows(dest), expected);
}

// Unlike the destination, a source rectangle that leaves its image is refused. Each row has one
// thing wrong, and the last one has good rectangles and only a different raster operation.
void TestStretchBlt::refusedCalls_data() {
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<uint>("rop");
    QTest::newRow("empty destination") << QRect(0, 0, 0, 2) << QRect(0, 0, 2, 2) << 0x00CC0020u;
    // Windows' own StretchBlt takes a negative height as a request to mirror; here it is refused.
    QTest::newRow("negative destination height")
        << QRect(0, 0, 2, -1) << QRect(0, 0, 2, 2) << 0x00CC0020u;
    QTest::newRow("empty source") << QRect(0, 0, 2, 2) << QRect(0, 0, 2, 0) << 0x00CC0020u;
    QTest::newRow("source beyond the right edge")
        << QRect(0, 0, 2, 2) << QRect(1, 0, 2, 2) << 0x00CC0020u;
    QTest::newRow("source above the top") << QRect(0, 0, 2, 2) << QRect(0, -1, 2, 2) << 0x00CC0020u;
    QTest::newRow("another raster operation")
        << QRect(0, 0, 2, 2) << QRect(0, 0, 2, 2) << 0x00EE0086u;
}

void TestStretchBlt::refusedCalls() {
    QFETCH(QRect, to);
    QFETCH(QRect, from);
    QFETCH(uint, rop);
    const QImage src = ascii::Picture({"#r", "yc"});
    QImage dest = ascii::Picture({"...", "..."});
    QVERIFY(!StretchBlt(dest, to.x(), to.y(), to.width(), to.height(), src, from.x(), from.y(),
                        from.width(), from.height(), rop));
    // A refused call must leave the destination untouched, not partly drawn.
    QCOMPARE(ascii::Rows(dest), (QStringList{"...", "..."}));
}

void TestStretchBlt::canvasHasNoChangeNotice() {
    QImage bitmap = ascii::Picture({"....", "...."});
    int notices = 0;
    TCanvas canvas(&bitmap, [&] { ++notices; });
    // The source is RGB32 here, so this call also shows that a source need not be RGB888.
    const QImage src = ascii::Picture({"#r..", "yc.."}).convertToFormat(QImage::Format_RGB32);
    QVERIFY(StretchBlt(canvas, 0, 0, 4, 2, src, 0, 0, 2, 2, SRCCOPY));
    QCOMPARE(ascii::Rows(bitmap), (QStringList{"##rr", "yycc"}));
    QCOMPARE(notices, 0);

    // The same image as source and destination reads the picture as it was:
    // row 2 comes from row 1 as it was before row 1 was written.
    QImage column = ascii::Picture({"#", "r", ".", "."});
    QVERIFY(StretchBlt(column, 0, 0, 1, 4, column, 0, 0, 1, 2, SRCCOPY));
    QCOMPARE(ascii::Rows(column), (QStringList{"#", "#", "r", "r"}));

    // The same source and sizes worked above, so the destination's format alone causes the
    // refusal.
    QImage wrongFormat(4, 2, QImage::Format_RGB32);
    QVERIFY(!StretchBlt(wrongFormat, 0, 0, 4, 2, src, 0, 0, 2, 2, SRCCOPY));
}

// Every single-pixel line of a wide picture survives every reduction to
// smaller widths, at the column source s maps to: floor(s * dst / src).
void TestStretchBlt::thinLinesSurviveEveryReduction_data() {
    QTest::addColumn<int>("srcWidth");
    QTest::newRow("715 wide") << 715;
    QTest::newRow("641 wide") << 641;
    QTest::newRow("97 wide") << 97;
}

void TestStretchBlt::thinLinesSurviveEveryReduction() {
    QFETCH(int, srcWidth);
    // The steps of 13 and 37 sample the lines and widths to keep the run short. Widths go 1, 38,
    // 75 and so on, and for the three source widths used they stay below srcWidth, so each call
    // really shrinks.
    for (int line = 0; line < srcWidth; line += 13) {
        QImage src(srcWidth, 3, QImage::Format_RGB888);
        src.fill(Qt::white);
        for (int y = 0; y < 3; ++y)
            src.setPixel(line, y, 0xFF000000);
        for (int dst = 1; dst <= srcWidth; dst += 37) {
            QImage dest(dst, 2, QImage::Format_RGB888);
            QVERIFY(StretchBlt(dest, 0, 0, dst, 2, src, 0, 0, srcWidth, 3, SRCCOPY));
            const int at = static_cast<int>(int64_t(line) * dst / srcWidth);
            for (int x = 0; x < dst; ++x)
                QCOMPARE(dest.pixel(x, 1) & 0xFFFFFF, x == at ? 0x000000u : 0xFFFFFFu);
        }
    }
}

PLATFORM_TEST_MAIN(TestStretchBlt)
#include "tst_stretchblt.moc"
