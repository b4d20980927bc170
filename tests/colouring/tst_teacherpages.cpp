/*
 * Turns drawings of several file kinds into pages and checks that each comes out at the work
 * area's size in the fill's palette, that unusable files give a null image with an error text, and
 * that scanning folders yields one merged, ordered list. The shipped example aside, files to load
 * are drawn, patched together or copied into a temporary folder and read back through Load;
 * keepsTheAspect calls Convert directly to look at scaling alone.
 */
#include "PageColours.h"
#include "TPageQuantiser.h"
#include "TRegionMap.h"
#include "TTeacherPages.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QSize WorkArea(640, 480);

// Line art as a teacher might scan or draw it: a ring and a cross on white.
QImage Drawing(QSize size, bool transparent = false) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter p(&image);
    // Antialiasing leaves blended greys along the strokes, so the conversion has shades to reduce
    // to the four colours.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, size.width() / 100.0));
    const int d = std::min(size.width(), size.height()) * 8 / 10;
    p.drawEllipse(QRect((size.width() - d) / 2, (size.height() - d) / 2, d, d));
    p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    return image;
}

// The drawing is 2:1, unlike the 4:3 work area, and has neither fills nor background, so what lies
// between the strokes is transparent.
const char* Svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
                  "<rect x='10' y='10' width='180' height='80' rx='12' fill='none' "
                  "stroke='#000' stroke-width='3'/><circle cx='100' cy='50' r='30' "
                  "fill='none' stroke='#000' stroke-width='3'/></svg>";

quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (const char ch : data) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would flip the upper 24 bits too.
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// A small, valid PNG whose header says it is `side` x `side` pixels.
QByteArray ClaimsToBe(int side) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Drawing(QSize(8, 8)).save(&buffer, "png");
    // A PNG starts with 8 signature bytes, then the header chunk's length and type, so the width
    // is at 16 and the height at 20, both big-endian.
    qToBigEndian<quint32>(side, png.data() + 16);
    qToBigEndian<quint32>(side, png.data() + 20);
    // The chunk's checksum covers its type and 13 data bytes, 12 to 28, and follows at 29. It must
    // be renewed after both sizes are written, or the file would be refused for a bad checksum and
    // not for its size.
    qToBigEndian<quint32>(Crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A failed QVERIFY returns from this helper only, so the calling test goes on with the failure
// recorded.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The form the fill relies on: four colours only, every grey next to black.
void VerifyPageForm(const QImage& page) {
    QCOMPARE(page.format(), QImage::Format_RGB888);
    int black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y) | 0xFF000000;
            QVERIFY(std::find(PagePalette::Colours.begin(), PagePalette::Colours.end(), c) !=
                    PagePalette::Colours.end());
            black += c == PagePalette::Colours[PagePalette::Black];
        }
    // A page of one palette colour would pass the loop, so an outline of more than 100 black
    // pixels is demanded too.
    QVERIFY(black > 100);
}

} // namespace

class TestTeacherPages : public QObject {
    Q_OBJECT

private slots:
    void convertsEveryKind_data();
    void convertsEveryKind();
    void refuses_data();
    void refuses();
    void keepsTheAspect();
    void shippedExample();
    void scanOrderAndShadowing();
};

void TestTeacherPages::convertsEveryKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG, large scan") << "scan.png" << QByteArray("png") << QSize(3000, 2250);
    QTest::newRow("PNG, transparent") << "clear.png" << QByteArray("png") << QSize(800, 600);
    QTest::newRow("JPEG, portrait") << "photo.JPG" << QByteArray("jpg") << QSize(600, 900);
    QTest::newRow("PNG, tiny") << "tiny.png" << QByteArray("png") << QSize(160, 120);
    // Qt reads GIF but does not write it, so this page is copied from the test data; format and
    // size stay empty.
    QTest::newRow("GIF, a shipped-style page") << "page.gif" << QByteArray() << QSize();
    QTest::newRow("SVG") << "drawing.svg" << QByteArray() << QSize();
}

void TestTeacherPages::convertsEveryKind() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.path() + '/' + name;
    if (name.endsWith(".gif"))
        QVERIFY(QFile::copy(QStringLiteral(VT_TEST_DATA) + "/G001.gif", path));
    else if (name.endsWith(".svg"))
        Write(path, Svg);
    else
        QVERIFY(Drawing(size, name.startsWith("clear")).save(path, format, 90));
    QString error;
    const QImage page = TTeacherPages::Load(path, WorkArea, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(page.size(), WorkArea);
    VerifyPageForm(page);
}

void TestTeacherPages::refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a picture") << QByteArray("Dear parents, ...");
    // Sixty bytes keep the 33 of signature and header chunk, so the size is readable and the data
    // breaks off behind it.
    QTest::newRow("a PNG cut short") << ClaimsToBe(8).left(60);
    QTest::newRow("a PNG of 20000 x 20000") << ClaimsToBe(20000);
    QTest::newRow("a PNG of 7000 x 7000, too many pixels") << ClaimsToBe(7000);
    QTest::newRow("an SVG that is not one")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"");
    QTest::newRow("empty") << QByteArray();
    // Well-formed, unlike the short SVG above, with 9 << 20 = 9437184 blanks inside.
    QTest::newRow("an SVG of 9 MB") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\">") +
                                           QByteArray(9 << 20, ' ') + QByteArray("</svg>");
}

void TestTeacherPages::refuses() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const bool svg = bytes.startsWith("<svg");
    const QString path = dir.path() + (svg ? "/bad.svg" : "/bad.png");
    Write(path, bytes);
    QString error;
    QVERIFY(TTeacherPages::Load(path, WorkArea, &error).isNull());
    QVERIFY(!error.isEmpty());
}

// A wide drawing is centred with white above and below, not squeezed.
void TestTeacherPages::keepsTheAspect() {
    // Scaled to the full width it becomes 640 x 160 and covers rows 160 to 319: rows 100 and 380
    // are white, row 240 is black out to the left edge.
    QImage wide(1200, 300, QImage::Format_RGB32);
    wide.fill(Qt::black);
    const QImage page = TTeacherPages::Convert(wide, WorkArea);
    QCOMPARE(page.pixel(320, 100) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(page.pixel(320, 240) & 0xFFFFFF, 0x000000u);
    QCOMPARE(page.pixel(320, 380) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(page.pixel(0, 240) & 0xFFFFFF, 0x000000u);
}

// The example the README points teachers to becomes a page a child can colour
// at the work area's smallest and largest sizes: its regions stay whole.
void TestTeacherPages::shippedExample() {
    for (const QSize size : {QSize(500, 375), QSize(1600, 1200)}) {
        QString error;
        const QImage page =
            TTeacherPages::Load(VT_SOURCE_DIR "/docs/example-teacher-page.svg", size, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        VerifyPageForm(page);
        const TRegionMap regions(page.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(regions.Count() >= 8, qPrintable(QString::number(regions.Count())));
        // Counting alone would let crumbs of a broken outline pass, so each region must reach
        // SpeckArea as well.
        for (int r = 0; r < regions.Count(); ++r)
            QVERIFY(regions.Area(r) >= TPageQuantiser::SpeckArea);
    }
}

void TestTeacherPages::scanOrderAndShadowing() {
    QTemporaryDir user, system;
    // The files hold only an x, so the scan has to go by names and not by decoding.
    for (const char* n : {"page 10.png", "page 2.svg", "Apple.GIF", "notes.txt", "b.jpeg"})
        Write(user.path() + '/' + QString::fromUtf8(n), "x");
    for (const char* n : {"page 2.svg", "c.png"})
        Write(system.path() + '/' + QString::fromUtf8(n), "x");
    QDir(user.path()).mkdir("sub.png");
    TTeacherPages pages;
    pages.Scan({user.path(), system.path() + "/", user.path() + "/missing"});
    QStringList names;
    for (const QString& f : pages.Files())
        names << QFileInfo(f).fileName();
    // Letter case is ignored, numbers sort by value, so 2 comes before 10, and notes.txt and the
    // folder sub.png are left out.
    QCOMPARE(names, (QStringList{"Apple.GIF", "b.jpeg", "c.png", "page 2.svg", "page 10.png"}));
    QVERIFY(pages.Files().at(3).startsWith(user.path())); // the user's own first
    pages.Drop(0);
    QCOMPARE(pages.Count(), 4);
}

PLATFORM_TEST_MAIN(TestTeacherPages)
#include "tst_teacherpages.moc"
