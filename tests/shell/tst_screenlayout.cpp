#include "TScreenLayout.h"

#include <QTest>

class TstScreenLayout : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void stageMapKeepsControlsInPlace_data();
    void stageMapKeepsControlsInPlace();
    void fitOfOtherStages_data();
    void fitOfOtherStages();
};

void TstScreenLayout::layout_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("k");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRect>("work");
    QTest::addColumn<QRect>("banner");
    // The 4:3 and taller screens of 800 and more keep the figures the rescaling gave.
    QTest::newRow("800x600") << QSize(800, 600) << 0.78125 << QPointF(0, 0)
                             << QRect(150, 113, 500, 375) << QRect(668, 30, 112, 56);
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0 << QPointF(0, 0)
                              << QRect(192, 144, 640, 480) << QRect(855, 38, 143, 72);
    QTest::newRow("1152x864") << QSize(1152, 864) << 1.125 << QPointF(0, 0)
                              << QRect(216, 162, 720, 540) << QRect(962, 43, 161, 81);
    // The banner keeps its stage place: 32 pixels lower than the rescaling put it.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.25 << QPointF(0, 32)
                               << QRect(240, 212, 800, 600) << QRect(1069, 80, 179, 90);
    QTest::newRow("1600x1200") << QSize(1600, 1200) << 1.5625 << QPointF(0, 0)
                               << QRect(300, 225, 1000, 750) << QRect(1336, 60, 224, 112);
    // Wide screens: the height decides, the stage is centred between bands at the sides.
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.0 << QPointF(171, 0)
                              << QRect(363, 144, 640, 480) << QRect(1026, 38, 143, 72);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.40625 << QPointF(240, 0)
                               << QRect(510, 203, 900, 675) << QRect(1442, 54, 202, 101);
    QTest::newRow("2560x1080") << QSize(2560, 1080) << 1.40625 << QPointF(560, 0)
                               << QRect(830, 203, 900, 675) << QRect(1762, 54, 202, 101);
    QTest::newRow("3440x1440") << QSize(3440, 1440) << 1.875 << QPointF(760, 0)
                               << QRect(1120, 270, 1200, 900) << QRect(2363, 72, 269, 134);
    // Portrait: the width decides, bands above and below.
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 1.0546875 << QPointF(0, 555)
                               << QRect(203, 707, 675, 506) << QRect(902, 596, 151, 75);
    // Below 800 the same rule: the work area stays on the hole, the banner on the screen.
    QTest::newRow("640x480") << QSize(640, 480) << 0.625 << QPointF(0, 0)
                             << QRect(120, 90, 400, 300) << QRect(534, 24, 90, 45);
}

void TstScreenLayout::layout() {
    QFETCH(QSize, screen);
    QFETCH(double, k);
    QFETCH(QPointF, origin);
    QFETCH(QRect, work);
    QFETCH(QRect, banner);
    const TScreenLayout l = TScreenLayout::For(screen);
    QCOMPARE(l.Screen, screen);
    QCOMPARE(l.K, k);
    QCOMPARE(QPointF(l.Ox, l.Oy), origin);
    QCOMPARE(l.WorkArea, work);
    QCOMPARE(l.Banner, banner);
    // Each edge of the work area lies within half a pixel of the hole's; the backdrop is
    // drawn a stage pixel inside the hole.
    const QRectF hole = l.StageToWindow().mapRect(QRectF(TScreenLayout::Hole));
    const double slack = 0.5 + 1e-9;
    QVERIFY(hole.adjusted(-slack, -slack, slack, slack).contains(QRectF(work)));
    QVERIFY(QRectF(work).adjusted(-slack, -slack, slack, slack).contains(hole));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(banner));
}

void TstScreenLayout::stageMapKeepsControlsInPlace_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("dpr");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0;
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 1.0;
    QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << 2.0;
}

// A control's stage point lands where the map says, and maps back to itself: hit tests
// and drawing agree. Circles stay circles.
void TstScreenLayout::stageMapKeepsControlsInPlace() {
    QFETCH(QSize, screen);
    QFETCH(double, dpr);
    const TScreenLayout l = TScreenLayout::For(screen, dpr);
    QCOMPARE(l.Dpr, dpr);
    const QTransform m = l.StageToWindow();
    QCOMPARE(m.m11(), m.m22());
    const QPointF exitButton(958, 729);
    QCOMPARE(m.map(exitButton), QPointF(l.Ox + l.K * 958, l.Oy + l.K * 729));
    QCOMPARE(l.Map(exitButton), m.map(exitButton));
    QCOMPARE(m.inverted().map(m.map(exitButton)), exitButton);
    const QRectF stage = l.StageRect();
    QCOMPARE(stage.center(), QPointF(screen.width() / 2.0, screen.height() / 2.0));
    QVERIFY(qFuzzyCompare(stage.width(), double(screen.width())) ||
            qFuzzyCompare(stage.height(), double(screen.height())));
}

void TstScreenLayout::fitOfOtherStages_data() {
    QTest::addColumn<QSizeF>("stage");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QTransform>("fit");
    QTest::newRow("banner on its place")
        << QSizeF(224, 112) << QSizeF(202, 101) << QTransform(202.0 / 224, 0, 0, 202.0 / 224, 0, 0);
    QTest::newRow("tall box") << QSizeF(100, 50) << QSizeF(100, 100)
                              << QTransform(1, 0, 0, 1, 0, 25);
    QTest::newRow("empty box") << QSizeF(100, 50) << QSizeF(0, 0) << QTransform::fromScale(0, 0);
    QTest::newRow("empty stage") << QSizeF(0, 0) << QSizeF(10, 10) << QTransform::fromScale(0, 0);
}

void TstScreenLayout::fitOfOtherStages() {
    QFETCH(QSizeF, stage);
    QFETCH(QSizeF, box);
    QFETCH(QTransform, fit);
    QCOMPARE(TScreenLayout::Fit(stage, box), fit);
}

QTEST_APPLESS_MAIN(TstScreenLayout)
#include "tst_screenlayout.moc"
