// The thirty shipped colouring pages, read as the program reads them (its own
// resources, Qt's GIF reader), against the form and the drawing rules the
// colouring relies on; and the page tool's parts that make them.
#include "EPlatformError.h"
#include "PagePalette.h"
#include "TGifDecoder.h"
#include "TGifWriter.h"
#include "TPageCheck.h"
#include "TPageMaker.h"
#include "TPageQuantiser.h"
#include "TRegionMap.h"
#include "TResourceStream.h"
#include "TestMain.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <bit>

using namespace PagePalette;

namespace {

const QSize StretchSizes[] = {{500, 375}, {640, 480}, {800, 600}, {1600, 1200}};

QImage Decode(const QByteArray& gif) {
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QImage Stretched(const QImage& page, const QSize& to) {
    return TPageCheck::Stretched(page, to);
}

QString Joined(const QStringList& problems) {
    return problems.join("; ");
}

// A page drawn without anti-aliasing: a 3 x 3 grid of 4 px black lines over
// the whole 640 x 480 screen, nine regions of about a ninth of the white each.
QImage GridPage() {
    QImage page(640, 480, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    for (int x : {0, 212, 424, 636})
        painter.fillRect(x, 0, 4, 480, Qt::black);
    for (int y : {0, 158, 316, 476})
        painter.fillRect(0, y, 640, 4, Qt::black);
    return page;
}

std::vector<uint8_t> PageIndices(const QImage& page) {
    std::vector<uint8_t> indices;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            indices.push_back(uint8_t(std::find(Colours.begin(), Colours.end(), page.pixel(x, y)) -
                                      Colours.begin()));
    return indices;
}

TPageImage NoisePage(int width, int height) {
    QRandomGenerator random(4);
    TPageImage page(width, height, White);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.Set(x, y, quint8(random.bounded(4)));
    return page;
}

// A line of fixed noise: its LZW strings are short, so the dictionary fills
// and clears within a line.
TPageImage NoiseLine(int length) {
    QRandomGenerator random(11);
    TPageImage line(length, 1, White);
    for (int x = 0; x < length; ++x)
        line.Set(x, 0, quint8(random.bounded(4)));
    return line;
}

// The shortest noise line whose end code the decoder reads after `clears`
// clear codes with `next` as the dictionary's next free code. Both grow with
// the length (next falls back to 6 at each clear), so a binary search finds it.
int LineEndingAt(int clears, int next) {
    auto reached = [&](int length) {
        const TGifDecoder::TResult r = TGifDecoder::Decode(TGifWriter::Write(NoiseLine(length)));
        return std::pair(r.Clears, r.NextFreeCode) >= std::pair(clears, next);
    };
    int low = 1, high = 60000;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (reached(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT

private slots:
    void shippedPage_data();
    void shippedPage();
    void shippedPageMatchesItsSource_data() { shippedPage_data(); }
    void shippedPageMatchesItsSource();
    void writerRoundTrip_data();
    void writerRoundTrip();
    void writerEndCodeAtEveryWidth_data();
    void writerEndCodeAtEveryWidth();
    void regionsJoinOnlySideBySide();
    void quantiserKeepsGreysOnOutlines();
    void formFaultsAreFound_data();
    void formFaultsAreFound();
    void pictureFaultsAreFound_data();
    void pictureFaultsAreFound();
    void stretchFaultsAreFound_data();
    void stretchFaultsAreFound();
    void stretchThatOpensAnOutlineIsFound();
};

void TestPages::shippedPage_data() {
    QTest::addColumn<int>("pageNo");
    for (int n = 1; n <= PageCount; ++n)
        QTest::newRow(qPrintable(PageName(n))) << n;
}

void TestPages::shippedPage() {
    QFETCH(int, pageNo);
    const TResourceStream stream(PageName(pageNo), "GIF");
    const QSize size = PageSize(pageNo);
    QVERIFY2(TPageCheck::CheckForm(stream.Data(), size).isEmpty(),
             qPrintable(Joined(TPageCheck::CheckForm(stream.Data(), size))));
    const QImage page = Decode(stream.Data());
    QCOMPARE(page.size(), size);
    const TGifDecoder::TResult strict = TGifDecoder::Decode(stream.Data());
    QCOMPARE(strict.Faults, 0u);
    QCOMPARE(strict.Indices, PageIndices(page));
    const QStringList problems = TPageCheck::CheckPicture(page);
    QVERIFY2(problems.isEmpty(), qPrintable(Joined(problems)));
    for (const QSize& to : StretchSizes) {
        const QStringList stretch = TPageCheck::CheckStretchTo(page, to);
        QVERIFY2(stretch.isEmpty(), qPrintable(Joined(stretch)));
    }
}

void TestPages::shippedPageMatchesItsSource() {
    QFETCH(int, pageNo);
    const QString name = PageName(pageNo);
    QString error;
    const QByteArray made = TPageMaker::Make(QStringLiteral(VT_PAGE_SOURCES "/%1.svg").arg(name),
                                             PageSize(pageNo), error);
    QVERIFY2(!made.isEmpty(), qPrintable(error));
    QVERIFY2(made == TResourceStream(name, "GIF").Data(),
             "the shipped page differs from its source: run pagegen");
}

void TestPages::writerRoundTrip_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("noise");
    QTest::newRow("one pixel") << 1 << 1 << false;
    QTest::newRow("blank page") << 640 << 480 << false;
    // Noise fills the 4096-code dictionary many times over: every reset counts.
    QTest::newRow("noise, many dictionary resets") << 700 << 300 << true;
    QTest::newRow("odd width noise") << 641 << 3 << true;
}

void TestPages::writerRoundTrip() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, noise);
    const TPageImage page = noise ? NoisePage(width, height) : TPageImage(width, height, White);
    const QByteArray gif = TGifWriter::Write(page);
    QVERIFY2(TPageCheck::CheckForm(gif, QSize(width, height)).isEmpty(),
             qPrintable(Joined(TPageCheck::CheckForm(gif, QSize(width, height)))));
    QCOMPARE(Decode(gif), page.ToImage());
}

void TestPages::writerEndCodeAtEveryWidth_data() {
    QTest::addColumn<int>("clears");
    QTest::addColumn<int>("next");
    // The table fills a width when it takes code 2^n - 1: the decoder then
    // reads n + 1 bits, the end code right after included. The first clear
    // shifts the codes by a bit, so a width change ends on a byte there too.
    for (int n = 3; n <= 12; ++n)
        for (int next : {(1 << n) - 1, 1 << n, (1 << n) + 1})
            if (next < 4096) QTest::addRow("table to %d", next - 1) << 1 << next;
    for (int n = 3; n <= 11; ++n)
        QTest::addRow("after a clear, table to %d", (1 << n) - 1) << 2 << (1 << n);
}

void TestPages::writerEndCodeAtEveryWidth() {
    QFETCH(int, clears);
    QFETCH(int, next);
    const TPageImage line = NoiseLine(LineEndingAt(clears, next));
    const TGifDecoder::TResult r = TGifDecoder::Decode(TGifWriter::Write(line));
    QCOMPARE(std::pair(r.Clears, r.NextFreeCode), std::pair(clears, next));
    QCOMPARE(r.Faults, 0u);
    QCOMPARE(r.EndCodeWidth, std::min(12, int(std::bit_width(unsigned(next)))));
    QCOMPARE(r.Indices, line.Indices());
}

void TestPages::regionsJoinOnlySideBySide() {
    // A black "U" on white: its inside joins the outside above the arms; a
    // black ring holds one region of its own; two cells touching only at a
    // corner stay apart, as the fill sees them.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(2, 2, 2, 20, Qt::black);
    painter.fillRect(12, 2, 2, 20, Qt::black);
    painter.fillRect(2, 20, 12, 2, Qt::black);
    painter.setPen(Qt::black);
    painter.drawRect(20, 2, 10, 10);
    painter.fillRect(20, 16, 20, 14, Qt::black);
    painter.fillRect(28, 19, 5, 5, Qt::white);
    painter.fillRect(33, 24, 5, 5, Qt::white);
    painter.end();
    const TRegionMap regions(picture);
    QCOMPARE(regions.Count(), 4);
    QCOMPARE(regions.LabelAt(7, 10), regions.LabelAt(0, 0));
    QVERIFY(regions.LabelAt(25, 7) != regions.LabelAt(0, 0));
    QCOMPARE(regions.Area(regions.LabelAt(25, 7)), 9 * 9);
    QVERIFY(regions.LabelAt(30, 21) != regions.LabelAt(35, 26));
    QCOMPARE(regions.Area(regions.LabelAt(35, 26)), 25);
    QCOMPARE(regions.LabelAt(3, 10), -1);
}

void TestPages::quantiserKeepsGreysOnOutlines() {
    // A thin anti-aliased circle and a faint hairline: greys may stay only
    // beside black, the hairline's lone greys go, the sharp wedge's speck closes.
    QImage rendering(200, 200, QImage::Format_RGB32);
    rendering.fill(Qt::white);
    QPainter painter(&rendering);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3.5));
    painter.drawEllipse(QPointF(100, 100), 60, 60);
    painter.drawPolyline(QPolygonF({{10, 20}, {190, 10}, {10, 28}}));
    painter.setPen(QPen(QColor(180, 180, 180), 0.6));
    painter.drawLine(QPointF(20, 190), QPointF(180, 182));
    painter.end();
    const QImage page = TPageQuantiser::Quantise(rendering).ToImage();
    const TPageCheck::TStats stats = TPageCheck::Measure(page);
    QCOMPARE(stats.Other, 0.0);
    QVERIFY(stats.DarkGrey > 0 && stats.LightGrey > 0);
    QVERIFY(stats.SmallestRegion >= TPageQuantiser::SpeckArea);
    const QStringList problems = TPageCheck::CheckPicture(page);
    QVERIFY2(!Joined(problems).contains("grey pixel"), qPrintable(Joined(problems)));
}

void TestPages::formFaultsAreFound_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Offsets into a written page: -1 appends after the trailer.
    QTest::newRow("GIF87a header") << 3 << QByteArray("87a") << "header";
    QTest::newRow("other width") << 6 << QByteArray("\x81\x02", 2) << "logical screen";
    QTest::newRow("colour resolution 8 bits") << 10 << QByteArray("\xF1") << "packed byte";
    QTest::newRow("background 3") << 11 << QByteArray("\x03") << "background";
    QTest::newRow("dark grey too dark") << 13 << QByteArray("\x40\x40\x40") << "entry 0";
    QTest::newRow("light grey tinted") << 16 << QByteArray("\xC0\xC0\xFF") << "entry 1";
    QTest::newRow("transparent colour") << 28 << QByteArray("\x01") << "graphic control";
    QTest::newRow("delay") << 29 << QByteArray("\x0A") << "graphic control";
    QTest::newRow("interlaced") << 42 << QByteArray("\x40") << "interlaced";
    QTest::newRow("code size 8") << 43 << QByteArray("\x08") << "code size";
    QTest::newRow("bytes after the trailer") << -1 << QByteArray("\0", 1) << "trailer";
}

void TestPages::formFaultsAreFound() {
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QByteArray gif = TGifWriter::Write(TPageImage(640, 480, White));
    QVERIFY(TPageCheck::CheckForm(gif, QSize(640, 480)).isEmpty());
    if (offset < 0)
        gif.append(bytes);
    else
        gif.replace(offset, bytes.size(), bytes);
    const QString found = Joined(TPageCheck::CheckForm(gif, QSize(640, 480)));
    QVERIFY2(found.contains(problem), qPrintable(found));
}

void TestPages::pictureFaultsAreFound_data() {
    QTest::addColumn<QImage>("page");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a sound grid") << GridPage() << QString();
    QImage lone = GridPage();
    lone.setPixel(100, 100, PagePalette::Colours[LightGrey]);
    QTest::newRow("grey away from the lines") << lone << "grey pixel";
    QImage tinted = GridPage();
    tinted.setPixel(100, 100, qRgb(255, 0, 0));
    QTest::newRow("a colour not in the palette") << tinted << "palette";
    QImage open(640, 480, QImage::Format_RGB32);
    open.fill(Qt::white);
    QPainter(&open).fillRect(300, 200, 40, 40, Qt::black);
    QTest::newRow("one big region") << open << "of the white";
    QImage heavy = GridPage();
    QPainter(&heavy).fillRect(0, 0, 640, 60, Qt::black);
    QTest::newRow("too much black") << heavy << "black";
    QImage speck = GridPage();
    QPainter(&speck).fillRect(50, 50, 8, 8, Qt::black);
    speck.setPixel(53, 53, qRgb(255, 255, 255));
    QTest::newRow("a speck") << speck << "speck";
}

void TestPages::pictureFaultsAreFound() {
    QFETCH(QImage, page);
    QFETCH(QString, problem);
    const QString found = Joined(TPageCheck::CheckPicture(page));
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

void TestPages::stretchFaultsAreFound_data() {
    // Shrinking 480 rows to 375 folds rows 4 and 5 into one: the AND with a
    // black pixel on row 4 closes whatever is open only on row 5.
    QTest::addColumn<QImage>("page");
    QTest::addColumn<QString>("problem");
    QImage channel = GridPage();
    QPainter painter(&channel);
    painter.fillRect(99, 4, 303, 3, Qt::black);
    painter.fillRect(100, 5, 301, 1, Qt::white);
    painter.end();
    QTest::newRow("a one-pixel channel") << channel << "shrinks away";
    QImage neck = GridPage();
    neck.setPixel(212, 5, qRgb(255, 255, 255));
    neck.setPixel(213, 5, qRgb(255, 255, 255));
    neck.setPixel(214, 5, qRgb(255, 255, 255));
    neck.setPixel(215, 5, qRgb(255, 255, 255));
    QTest::newRow("two cells joined by a one-pixel neck") << neck << "splits in two";
}

void TestPages::stretchFaultsAreFound() {
    QFETCH(QImage, page);
    QFETCH(QString, problem);
    QCOMPARE(TPageCheck::CheckPicture(page), QStringList());
    const QString shrunk = Joined(TPageCheck::CheckStretch(page, Stretched(page, {500, 375})));
    QVERIFY2(shrunk.contains(problem), qPrintable(shrunk));
    QCOMPARE(TPageCheck::CheckStretch(page, Stretched(page, {800, 600})), QStringList());
}

void TestPages::stretchThatOpensAnOutlineIsFound() {
    // A stretch that blends or drops pixels can open a line; the check sees
    // the two cells either side of it become one.
    const QImage page = GridPage();
    QImage opened = page.copy();
    QPainter(&opened).fillRect(212, 100, 4, 20, Qt::white);
    const QString found = Joined(TPageCheck::CheckStretch(page, opened));
    QVERIFY2(found.contains("run into one"), qPrintable(found));
}

PLATFORM_TEST_MAIN(TestPages)
#include "tst_pages.moc"
