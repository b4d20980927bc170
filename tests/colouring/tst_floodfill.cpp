/*
 * Checks ExtFloodFill and GetPixel on small pictures written as characters and on 1600 x 1200
 * bitmaps built in code. A case builds a bitmap, puts a canvas on it, sets the brush and fills.
 * The result is then compared as text rows, or as pixel counts where the picture is too large to
 * write out. VerifySpans checks the reported runs against a copy taken before the fill. Colours
 * come in two byte orders: the canvas calls have red in the low byte, QImage pixels have it in the
 * high byte.
 */
#include "AsciiPicture.h"
#include "FloodFill.h"
#include "TCanvas.h"
#include "TestMain.h"

#include <QObject>
#include <QtTest>

namespace {

// Turns an ink character into the canvas's colour order. A character the table lacks gives
// CLR_INVALID.
TColor InkColor(char symbol) {
    for (const ascii::TInk& ink : ascii::Inks)
        if (ink.Symbol == symbol) return FromQColor(QColor::fromRgb(ink.Rgb));
    return CLR_INVALID;
}

// Corridors one pixel wide, joined alternately at the right and the left end,
// so the whole white area is one path as long as the picture is large.
QImage Serpentine(int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x) {
            // Row 1 opens at the right end, row 3 at the left, row 5 at the right again, so each
            // white row is crossed from end to end.
            const bool gap = (y / 2) % 2 == 0 ? x == w - 1 : x == 0;
            if (!gap) image.setPixel(x, y, 0xFF000000);
        }
    return image;
}

// The painted runs cover each pixel at most once, every pixel that changed
// lies in one, and each holds the brush colour after the fill.
void VerifySpans(const QImage& before, const QImage& after, const TFillSpans& spans, QRgb brush) {
    // One zeroed mark per pixel, row after row; a run that meets a mark already set overlaps an
    // earlier one.
    std::vector<char> covered(size_t(before.width()) * before.height());
    const auto at = [&](int x, int y) -> char& { return covered[size_t(y) * before.width() + x]; };
    // X2 is exclusive: a run with X1 = 1 and X2 = 4 covers pixels 1, 2 and 3.
    for (const TFillSpan& s : spans)
        for (int x = s.X1; x < s.X2; ++x) {
            QCOMPARE(at(x, s.Y), 0);
            at(x, s.Y) = 1;
            QCOMPARE(after.pixel(x, s.Y) & 0xFFFFFF, brush);
        }
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) QCOMPARE(at(x, y), 1);
}

int CountOf(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return n;
}

} // namespace

class TestFloodFill : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: fills runs once for each row that fills_data
    // adds.
    void fills_data();
    void fills();
    void largeBitmapFromAnyPoint_data();
    void largeBitmapFromAnyPoint();
    void everyPixelItsOwnRegion();
    void getPixel_data();
    void getPixel();
    void changeNotice();
};

void TestFloodFill::fills_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<char>("color");
    // The cells of a row must have exactly their column's type, hence the unsigned 7u in the last
    // row.
    QTest::addColumn<uint>("type");
    QTest::addColumn<char>("brush");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("after");

    const QStringList box{"#####", "#...#", "#.#.#", "#...#", "#####"};
    QTest::newRow("closed region, surface")
        << box << QPoint(1, 1) << '.' << FLOODFILLSURFACE << 'b' << true
        << QStringList{"#####", "#bbb#", "#b#b#", "#bbb#", "#####"};
    // The white pixels at (1, 0) and (2, 1) touch only at a corner, so the lower right half stays
    // white.
    QTest::newRow("diagonal neighbours are not joined")
        << QStringList{"..#", ".#.", "#.."} << QPoint(0, 0) << '.' << FLOODFILLSURFACE << 'b'
        << true << QStringList{"bb#", "b#.", "#.."};
    QTest::newRow("only exactly the start colour")
        << QStringList{".....", ".lll.", ".ldl.", "....."} << QPoint(2, 1) << 'l'
        << FLOODFILLSURFACE << 'b' << true << QStringList{".....", ".bbb.", ".bdb.", "....."};
    // From the right tooth the fill goes down to the bottom row and must then climb the two other
    // teeth.
    QTest::newRow("a comb the scan must turn back into")
        << QStringList{"#######", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.....#", "#######"}
        << QPoint(5, 1) << '.' << FLOODFILLSURFACE << 'r' << true
        << QStringList{"#######", "#r#r#r#", "#r#r#r#", "#r#r#r#", "#rrrrr#", "#######"};
    QTest::newRow("a region in a corner of the bitmap")
        << QStringList{"..#..", "..#..", "#####", "..#.."} << QPoint(4, 3) << '.'
        << FLOODFILLSURFACE << 'b' << true << QStringList{"..#..", "..#..", "#####", "..#bb"};
    QTest::newRow("recolouring a coloured area")
        << QStringList{"#rr#", "#rr#"} << QPoint(1, 1) << 'r' << FLOODFILLSURFACE << 'y' << true
        << QStringList{"#yy#", "#yy#"};
    // Still counts as a success, though no pixel differs afterwards.
    QTest::newRow("brush of the region's colour changes nothing")
        << box << QPoint(1, 1) << '.' << FLOODFILLSURFACE << '.' << true << box;
    QTest::newRow("start pixel of another colour")
        << box << QPoint(1, 1) << 'l' << FLOODFILLSURFACE << 'b' << false << box;
    QTest::newRow("start left of the bitmap")
        << box << QPoint(-1, 1) << '.' << FLOODFILLSURFACE << 'b' << false << box;
    QTest::newRow("start below the bitmap")
        << box << QPoint(1, 5) << '.' << FLOODFILLSURFACE << 'b' << false << box;
    // With FLOODFILLBORDER the colour argument is where the fill stops, not what it replaces: the
    // light grey pixel is painted too, while the last row lies behind the black one.
    QTest::newRow("border: every colour up to the border")
        << QStringList{"#####", "#.l.#", "#.#.#", "#####", "..l.."} << QPoint(1, 1) << '#'
        << FLOODFILLBORDER << 'b' << true
        << QStringList{"#####", "#bbb#", "#b#b#", "#####", "..l.."};
    // Painted pixels turn into border here, and the fill must still reach the far end of the row.
    QTest::newRow("border: brush of the border colour")
        << QStringList{"#####", "#.l.#", "#####"} << QPoint(3, 1) << '#' << FLOODFILLBORDER << '#'
        << true << QStringList{"#####", "#####", "#####"};
    QTest::newRow("border: start on the border")
        << box << QPoint(0, 0) << '#' << FLOODFILLBORDER << 'b' << false << box;
    QTest::newRow("unknown fill type") << box << QPoint(1, 1) << '.' << 7u << 'b' << false << box;
}

void TestFloodFill::fills() {
    QFETCH(QStringList, before);
    QFETCH(QPoint, start);
    QFETCH(char, color);
    QFETCH(uint, type);
    QFETCH(char, brush);
    QFETCH(bool, result);
    QFETCH(QStringList, after);
    QImage bitmap = ascii::Picture(before);
    // A copy with its own pixels, so that painting through the canvas cannot alter it.
    const QImage original = bitmap.copy();
    TCanvas canvas(&bitmap);
    canvas.Brush.Color = InkColor(brush);
    TFillSpans spans;
    QCOMPARE(ExtFloodFill(canvas, start.x(), start.y(), InkColor(color), type, &spans), result);
    QCOMPARE(ascii::Rows(bitmap), after);
    VerifySpans(original, bitmap, spans, ToQColor(InkColor(brush)).rgb() & 0xFFFFFF);
    // A refused fill must leave no runs behind for a caller to record.
    if (!result) QVERIFY(spans.empty());
}

void TestFloodFill::largeBitmapFromAnyPoint_data() {
    QTest::addColumn<QPoint>("start");
    QTest::newRow("path's start") << QPoint(0, 0);
    QTest::newRow("path's middle") << QPoint(800, 600);
    QTest::newRow("path's end") << QPoint(1599, 1198);
    QTest::newRow("far corner") << QPoint(1599, 0);
    QTest::newRow("a turn at the left") << QPoint(0, 2);
}

// A region of 960 000 pixels strung out as one path: a fill that recursed,
// or whose stack grew with the path's length, would not get through it.
void TestFloodFill::largeBitmapFromAnyPoint() {
    QFETCH(QPoint, start);
    QImage bitmap = Serpentine(1600, 1200);
    const QImage original = bitmap.copy();
    // 600 full rows of 1600 and 600 gaps make 960 600 white pixels; the other 959 400 are black.
    const int white = CountOf(bitmap, 0xFFFFFF), black = CountOf(bitmap, 0x000000);
    TCanvas canvas(&bitmap);
    // Green is the same number in both byte orders, so it serves as brush and as pixel value
    // alike.
    canvas.Brush.Color = 0x00FF00;
    TFillSpans spans;
    QVERIFY(ExtFloodFill(canvas, start.x(), start.y(), 0xFFFFFF, FLOODFILLSURFACE, &spans));
    // Every white pixel turned green and no black one was lost, so the fill neither stopped short
    // nor leaked.
    QCOMPARE(CountOf(bitmap, 0x00FF00), white);
    QCOMPARE(CountOf(bitmap, 0x000000), black);
    VerifySpans(original, bitmap, spans, 0x00FF00);
}

void TestFloodFill::everyPixelItsOwnRegion() {
    QImage bitmap(1600, 1200, QImage::Format_RGB888);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, (x + y) % 2 ? 0xFF000000 : 0xFFFFFFFF);
    TCanvas canvas(&bitmap);
    canvas.Brush.Color = 0x0000FF;
    // 801 + 601 is even, so the start is white; its four side neighbours are black and its
    // diagonal ones white. A fill that joined diagonals would paint far more than one pixel.
    QVERIFY(ExtFloodFill(canvas, 801, 601, 0xFFFFFF, FLOODFILLSURFACE));
    // The brush 0x0000FF is red for the canvas and reads back as 0xFF0000 from the image.
    QCOMPARE(CountOf(bitmap, 0xFF0000), 1);
    QCOMPARE(bitmap.pixel(801, 601) & 0xFFFFFF, 0xFF0000u);
}

void TestFloodFill::getPixel_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("expected");
    QTest::newRow("red, low byte") << QPoint(0, 0) << 0x0000FFu;
    QTest::newRow("cyan") << QPoint(1, 0) << 0xFFFF00u;
    QTest::newRow("dark grey") << QPoint(2, 1) << 0x666666u;
    // The picture is 3 x 2, so these four points each lie just one pixel outside it.
    QTest::newRow("left of the bitmap") << QPoint(-1, 0) << CLR_INVALID;
    QTest::newRow("above the bitmap") << QPoint(0, -1) << CLR_INVALID;
    QTest::newRow("right of the bitmap") << QPoint(3, 0) << CLR_INVALID;
    QTest::newRow("below the bitmap") << QPoint(0, 2) << CLR_INVALID;
}

void TestFloodFill::getPixel() {
    QFETCH(QPoint, at);
    QFETCH(uint, expected);
    QImage bitmap = ascii::Picture({"rc.", "#.d"});
    const TCanvas canvas(&bitmap);
    QCOMPARE(GetPixel(canvas, at.x(), at.y()), expected);
}

void TestFloodFill::changeNotice() {
    QImage bitmap = ascii::Picture({"..#", "..#"});
    int notices = 0;
    TCanvas canvas(&bitmap, [&] { ++notices; });
    // The start pixel is black, not the white asked for: a refused fill sends no notice.
    QVERIFY(!ExtFloodFill(canvas, 2, 0, 0xFFFFFF, FLOODFILLSURFACE));
    QCOMPARE(notices, 0);
    canvas.Brush.Color = 0x0000FF;
    QVERIFY(ExtFloodFill(canvas, 0, 0, 0xFFFFFF, FLOODFILLSURFACE));
    // The region spans two rows, yet the whole fill gives a single notice.
    QCOMPARE(notices, 1);

    // A null image has no pixel at (0, 0), so reading fails and filling is refused.
    QImage none;
    TCanvas empty(&none);
    QCOMPARE(GetPixel(empty, 0, 0), CLR_INVALID);
    QVERIFY(!ExtFloodFill(empty, 0, 0, 0xFFFFFF, FLOODFILLSURFACE));
}

PLATFORM_TEST_MAIN(TestFloodFill)
#include "tst_floodfill.moc"
