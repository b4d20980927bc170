/*
 * Checks that TGIFImage gives back a page's size and exact colours, and refuses damaged or foreign
 * data with a set message. The data functions make the streams, many by replacing or cutting bytes
 * of a fixture page, and Qt Test runs the matching slot once for each row. A good stream is judged
 * by its size and four pixels. A bad one must raise EPlatformError and leave no picture behind.
 */
#include "EPlatformError.h"
#include "TGIFImage.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QObject>
#include <QtTest>

namespace {

// The number is padded to three digits, so page 2 is G002.gif. A file that cannot be opened gives
// an empty array, and decodes() then fails.
QByteArray FixturePage(int page) {
    QFile file(QString::asprintf(VT_TEST_DATA "/G%.3d.gif", page));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Png() {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB888).save(&buffer, "PNG");
    return data;
}

} // namespace

class TestGIFImage : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void rejects_data();
    void rejects();
};

void TestGIFImage::decodes_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("GIF89a") << FixturePage(2);
    QTest::newRow("GIF87a") << FixturePage(2).replace(3, 3, "87a");
    // Every pixel is there: what is missing after them loses nothing.
    QTest::newRow("no trailer") << FixturePage(2).chopped(1);
}

void TestGIFImage::decodes() {
    QFETCH(QByteArray, data);
    TGIFImage gif;
    gif.LoadFromData(data);
    QCOMPARE(QSize(gif.Width(), gif.Height()), QSize(640, 480));
    // Palette colours come back exactly.
    QCOMPARE(gif.Picture().pixel(100, 100) & 0xFFFFFF, 0x000000u);
    QCOMPARE(gif.Picture().pixel(150, 103) & 0xFFFFFF, 0xC0C0C0u);
    QCOMPARE(gif.Picture().pixel(103, 150) & 0xFFFFFF, 0x666666u);
    QCOMPARE(gif.Picture().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

void TestGIFImage::rejects_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("no data") << QByteArray() << "Invalid GIF image: no GIF header";
    QTest::newRow("text") << QByteArray("GIF is a picture format")
                          << "Invalid GIF image: no GIF header";
    QTest::newRow("a PNG picture") << Png() << "Invalid GIF image: no GIF header";
    QTest::newRow("header and no image")
        << FixturePage(5) << "Invalid GIF image: Unable to read image data";
    // 25 bytes hold the 6-byte header, the 7-byte screen descriptor and 12 bytes more, so the
    // header passes and the error is about the image.
    QTest::newRow("screen only") << FixturePage(2).left(25)
                                 << "Invalid GIF image: Unable to read image data";
    QTest::newRow("signature broken")
        << FixturePage(2).replace(0, 3, "XYZ") << "Invalid GIF image: no GIF header";
    QTest::newRow("version broken")
        << FixturePage(2).replace(3, 3, "89b") << "Invalid GIF image: no GIF header";
    const QByteArray page = FixturePage(2);
    QTest::newRow("truncated to a third")
        << page.left(page.size() / 3) << "Invalid GIF image: the image data is cut short";
    // Losing one byte still decodes, as the "no trailer" row shows; losing six must not.
    QTest::newRow("cut before its last pixel")
        << page.left(page.size() - 6) << "Invalid GIF image: the image data is cut short";
}

// A rejected stream leaves the decoder empty, also after an earlier page.
void TestGIFImage::rejects() {
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    TGIFImage gif;
    // A good page goes in first, so that Empty() at the end proves the old picture was dropped.
    gif.LoadFromData(FixturePage(4));
    QVERIFY(!gif.Empty());
    try {
        gif.LoadFromData(data);
        QFAIL("no error raised");
    } catch (const EPlatformError& e) {
        QCOMPARE(e.Message, message);
    }
    QVERIFY(gif.Empty());
}

PLATFORM_TEST_MAIN(TestGIFImage)
#include "tst_gifimage.moc"
