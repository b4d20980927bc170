#include "BookFixture.h"
#include "TSystem.h"

#include <QObject>

using book::TBook;

namespace {

// The commands that bring a fixture page up after the start.
QStringList CommandsFor(int page) {
    if (page == 30) return {"20", "21"};
    QStringList commands{"20"};
    for (int p = 1; p < page; ++p)
        commands << "22";
    return commands;
}

// What make_pages.py's outline page holds, in the page's own pixels: points
// inside one-pixel outlines, and a point outside all of them.
struct TOutlinePoints {
    QList<QPoint> Inside;
    QList<QPoint> Separate; // each must stay white while Inside is filled
};

TOutlinePoints OutlinePoints(QSize page) {
    const int w = page.width(), h = page.height();
    TOutlinePoints points;
    points.Inside << QPoint(w / 4, h / 3) << QPoint(3 * w / 4, h / 3);
    points.Separate << QPoint(w / 2, h / 20);
    // The cells of the comb: one-pixel bars 7 pixels apart; every other one is filled.
    for (int k = 0; k <= 16; ++k) {
        const QPoint cell(w / 2 - 59 + 7 * k + 3, 2 * h / 3);
        (k % 2 == 0 ? points.Inside : points.Separate) << cell;
    }
    return points;
}

} // namespace

class TestVividoSizes : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TSystem::RestoreDefaults(); }
    void pageFillsTheWorkArea_data();
    void pageFillsTheWorkArea();
};

void TestVividoSizes::pageFillsTheWorkArea_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QSize>("workArea");
    QTest::newRow("715x488 squeezed to 640x480")
        << QSize(1024, 768) << 3 << QSize(715, 488) << QSize(640, 480);
    QTest::newRow("715x488 squeezed to 500x375")
        << QSize(800, 600) << 3 << QSize(715, 488) << QSize(500, 375);
    QTest::newRow("641x481 into 640x480")
        << QSize(1024, 768) << 1 << QSize(641, 481) << QSize(640, 480);
    QTest::newRow("638x478 into 500x375")
        << QSize(800, 600) << 30 << QSize(638, 478) << QSize(500, 375);
    QTest::newRow("640x480 as it is")
        << QSize(1024, 768) << 4 << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("640x480 enlarged to 800x600")
        << QSize(1280, 1024) << 4 << QSize(640, 480) << QSize(800, 600);
    QTest::newRow("640x480 enlarged to 1000x750")
        << QSize(1600, 1200) << 4 << QSize(640, 480) << QSize(1000, 750);
    QTest::newRow("640x480 enlarged to 900x675 on a wide screen")
        << QSize(2560, 1080) << 4 << QSize(640, 480) << QSize(900, 675);
    QTest::newRow("715x488 to 900x675")
        << QSize(2560, 1080) << 3 << QSize(715, 488) << QSize(900, 675);
}

void TestVividoSizes::pageFillsTheWorkArea() {
    QFETCH(QSize, screen);
    QFETCH(int, page);
    QFETCH(QSize, pageSize);
    QFETCH(QSize, workArea);
    TSystem::Hooks().ScreenSize = [screen] { return screen; };
    TBook b;
    b.Commands(CommandsFor(page));
    QVERIFY(b.Errors.Messages.isEmpty());
    QCOMPARE(b.Form->PageNo(), page);
    QCOMPARE(b.Image()->size(), workArea);
    QCOMPARE(b.Picture().size(), workArea);
    QCOMPARE(b.Picture(), book::ExpectedPicture(page, workArea));

    // No blended shades: only the page's colours and what ANDing them gives.
    const QSet<QRgb> allowed{0x000000, 0xFFFFFF, 0x666666, 0xC0C0C0, 0x404040};
    QVERIFY(book::Colours(b.Picture()).subtract(allowed).isEmpty());

    // Every one-pixel outline is still closed: filling inside it reaches
    // none of the points beyond it.
    b.Command("8");
    const TOutlinePoints points = OutlinePoints(pageSize);
    for (const QPoint& p : points.Inside) {
        const QPoint at = book::MapPoint(p, pageSize, workArea);
        QCOMPARE(b.Picture().pixel(at) & 0xFFFFFF, 0xFFFFFFu);
        b.Press(at);
        QCOMPARE(b.Picture().pixelColor(at), QColor(51, 160, 44));
    }
    for (const QPoint& p : points.Separate) {
        const QPoint at = book::MapPoint(p, pageSize, workArea);
        QVERIFY2((b.Picture().pixel(at) & 0xFFFFFF) == 0xFFFFFF,
                 qPrintable(QString("a fill leaked to %1,%2").arg(at.x()).arg(at.y())));
    }
}

PLATFORM_TEST_MAIN(TestVividoSizes)
#include "tst_vivido_sizes.moc"
