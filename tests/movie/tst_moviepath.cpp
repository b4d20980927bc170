// A motion path travelled at even speed along its length.
#include "TMoviePath.h"
#include "TSvgPath.h"

#include <QTest>
#include <cmath>
#include <limits>

// Parses short SVG paths, asks the motion path for the point and direction at a share of its
// length, and compares both with values worked out by hand. The data rows feed one check that
// compares angles round the circle, while a second test pins lengths and the empty path, which has
// length 0 and yields the origin.
class TMoviePathTest : public QObject {
    Q_OBJECT
private slots:
    void placeAndDirection_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("share");
        QTest::addColumn<QPointF>("point");
        // Degrees counterclockwise from rightwards as seen on the screen, so with y growing
        // downwards a descending line is 270 and a rising one 90.
        QTest::addColumn<double>("angle");
        // 100 across, then 100 down: half the length is the corner, whatever the pieces.
        const QString l = "M 0 0 L 100 0 L 100 100";
        QTest::newRow("start") << l << 0.0 << QPointF(0, 0) << 0.0;
        QTest::newRow("a quarter") << l << 0.25 << QPointF(50, 0) << 0.0;
        QTest::newRow("three quarters, going down the screen")
            << l << 0.75 << QPointF(100, 50) << 270.0;
        QTest::newRow("end") << l << 1.0 << QPointF(100, 100) << 270.0;
        QTest::newRow("before the start") << l << -0.5 << QPointF(0, 0) << 0.0;
        QTest::newRow("past the end") << l << 7.0 << QPointF(100, 100) << 270.0;
        QTest::newRow("not a number")
            << l << std::numeric_limits<double>::quiet_NaN() << QPointF(0, 0) << 0.0;
        // Half of 100 is 50, which lies 40 into the second piece; giving each piece an equal share
        // would stop at 10.
        QTest::newRow("a long short piece: even speed")
            << "M 0 0 L 10 0 L 100 0" << 0.5 << QPointF(50, 0) << 0.0;
        QTest::newRow("going up the screen") << "M 0 100 L 0 0" << 0.5 << QPointF(0, 50) << 90.0;
        QTest::newRow("going left") << "M 100 0 L 0 0" << 0.5 << QPointF(50, 0) << 180.0;
        // A circle of radius 50 about (50, 50), from its right, clockwise on the screen.
        QTest::newRow("half round a circle")
            << "M 100 50 A 50 50 0 0 1 0 50 A 50 50 0 0 1 100 50" << 0.5 << QPointF(0, 50) << 90.0;
        QTest::newRow("a point") << "M 5 5 L 5 5" << 0.5 << QPointF(5, 5) << 0.0;
    }
    void placeAndDirection() {
        QFETCH(QString, path);
        QFETCH(double, share);
        QFETCH(QPointF, point);
        QFETCH(double, angle);
        const TMoviePath p(TSvgPath::Parse(path));
        double a = -1;
        const QPointF at = p.At(share, &a);
        QVERIFY2(QLineF(at, point).length() < 0.5,
                 qPrintable(QString("at %1, %2").arg(at.x()).arg(at.y())));
        // 359 against 0 differs by 359, but the shorter way round, 360 - 359 = 1, is what counts.
        const double turn = std::fmod(std::fabs(a - angle), 360.0);
        QVERIFY2(std::min(turn, 360 - turn) < 4, qPrintable(QString("angle %1").arg(a)));
    }

    void lengthOfAPath() {
        // 50 along the 3-4-5 slope, then 40 straight back up.
        QCOMPARE(TMoviePath(TSvgPath::Parse("M 0 0 L 30 40 L 30 0")).Length(), 90.0);
        QCOMPARE(TMoviePath().Length(), 0.0);
        QCOMPARE(TMoviePath().At(0.5), QPointF());
    }
};

QTEST_APPLESS_MAIN(TMoviePathTest)
#include "tst_moviepath.moc"
