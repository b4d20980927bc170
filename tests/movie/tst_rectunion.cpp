// The region a set of rectangles covers, made in one pass, against Qt's own union.
#include "TRectUnion.h"

#include <QRandomGenerator>
#include <QTest>

using TRects = std::vector<QRect>;
Q_DECLARE_METATYPE(TRects)

class TRectUnionTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsQtUnion_data() {
        QTest::addColumn<TRects>("rects");
        QTest::newRow("none") << TRects{};
        QTest::newRow("only empty ones") << TRects{QRect(), QRect(5, 5, 0, 3)};
        QTest::newRow("one") << TRects{QRect(3, 4, 10, 20)};
        QTest::newRow("side by side, apart") << TRects{QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)};
        QTest::newRow("side by side, touching: one span")
            << TRects{QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)};
        QTest::newRow("one on the other, touching: one band")
            << TRects{QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)};
        QTest::newRow("overlapping corners")
            << TRects{QRect(0, 0, 100, 50), QRect(60, 30, 100, 50)};
        QTest::newRow("one inside the other") << TRects{QRect(0, 0, 100, 100), QRect(10, 10, 5, 5)};
        QTest::newRow("the same twice") << TRects{QRect(7, 7, 9, 9), QRect(7, 7, 9, 9)};
        QTest::newRow("a cross") << TRects{QRect(40, 0, 20, 100), QRect(0, 40, 100, 20)};
        QTest::newRow("a gap of rows between")
            << TRects{QRect(0, 0, 10, 10), QRect(0, 30, 10, 10), QRect(50, 5, 10, 30)};
        QTest::newRow("the same spans again after other spans")
            << TRects{QRect(0, 0, 10, 30), QRect(20, 10, 5, 10)};
        QTest::newRow("negative places") << TRects{QRect(-50, -20, 60, 30), QRect(-5, -5, 10, 10)};
        // A panel's repaints: scattered stars, two turning pieces, pieces on paths.
        QRandomGenerator random(20261221);
        for (int n = 0; n < 100; ++n) {
            TRects rects;
            const int count = random.bounded(1, 25);
            for (int i = 0; i < count; ++i)
                rects.emplace_back(random.bounded(-20, 400), random.bounded(-20, 300),
                                   random.bounded(0, 120), random.bounded(0, 120));
            QTest::newRow(qPrintable(QString("random set %1").arg(n))) << rects;
        }
    }
    // The same rectangles, in the same form: a region with another split of the same pixels
    // would paint the same, but the widget's code may rely on the form.
    void sameAsQtUnion() {
        QFETCH(TRects, rects);
        QRegion expected;
        for (const QRect& r : rects)
            expected += r;
        const QRegion got = TRectUnion::Of(rects);
        QVERIFY(got.xored(expected).isEmpty());
        QCOMPARE(TRects(got.begin(), got.end()), TRects(expected.begin(), expected.end()));
        QCOMPARE(got.boundingRect(), expected.boundingRect());
    }
};

QTEST_APPLESS_MAIN(TRectUnionTest)
#include "tst_rectunion.moc"
