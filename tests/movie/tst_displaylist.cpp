/*
 * Checks how the display list decides what to repaint. Pairs of items are first compared on their
 * own; then a player steps through small movies, and each Update returns the region to repaint
 * since the previous one, after which the items, the still prefix and the rest state are read. An
 * Update therefore depends on the one before it, and the order of Step and Update matters. Last,
 * merging rectangles into one region is checked for covering enough and not too much.
 */
#include "TMovieDisplayList.h"
#include "TMovieRasters.h"
#include "TStageFixture.h"
#include "TestMain.h"

#include <QtTest>

// addColumn and QFETCH pass values by their metatype, so both types must be declared before a test
// uses them as columns.
Q_DECLARE_METATYPE(TMovieItem)
Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// A box on a still back: it slides 20 pixels in two frames, then the movie stops.
const char* Sliding =
    "{'stage':[400,300],'art':'pieces.svg','symbols':{'back':{'art':'back'},'box':{'art':'box'}},"
    "'timeline':{'frames':3,'loop':false,'layers':[{'symbol':'back'},{'symbol':'box','keys':["
    "{'f':1,'x':100,'y':100},{'f':3,'x':120,'y':100}]}]}}";

// The box leaves the stage after its second frame.
const char* Leaving =
    "{'stage':[400,300],'art':'pieces.svg','symbols':{'back':{'art':'back'},'box':{'art':'box'}},"
    "'timeline':{'frames':3,'loop':false,'layers':[{'symbol':'back'},{'symbol':'box','to':2,"
    "'keys':[{'f':1,'x':100,'y':100}]}]}}";

// An item with Whole set, its place rounded to pixels: x = 10.25 gives At.x 9 and Shift.x 10, and
// 10.4 gives the same, so those two differ only in Device.
TMovieItem Exact(const TMovieSymbol* symbol, double x) {
    TMovieItem item;
    item.Symbol = symbol;
    item.Device = QTransform::fromTranslate(x, 20);
    item.At = QPoint(qRound(x) - 1, 19);
    item.Shift = QPoint(qRound(x), 20);
    item.Whole = true;
    return item;
}

} // namespace

// The two symbols are members because the data rows keep their addresses and are read after
// likeness_data has returned.
class TestDisplayList : public QObject {
    Q_OBJECT
    TMovieSymbol A, B;

private slots:
    // Each verdict names the parts it rests on: a change of one part breaks exactly the
    // verdicts that name it.
    void likeness_data() {
        QTest::addColumn<TMovieItem>("was");
        QTest::addColumn<TMovieItem>("now");
        QTest::addColumn<bool>("stands");
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("raster");
        QTest::addColumn<bool>("look");
        const TMovieItem base = Exact(&A, 10.25);
        TMovieItem t;
        QTest::newRow("the same") << base << base << true << true << true << true;
        QTest::newRow("a fraction of a pixel on")
            << base << Exact(&A, 10.4) << false << true << true << true;
        // 11.25 keeps the fraction .25 but moves At and Shift by one, which costs the look and not
        // the raster.
        QTest::newRow("a pixel on") << base << Exact(&A, 11.25) << false << true << true << false;
        t = base, t.Alpha = 0.5;
        QTest::newRow("faded") << base << t << false << true << true << false;
        t = base, t.Symbol = &B;
        QTest::newRow("another symbol") << base << t << false << false << false << false;
        t = base, t.Color.Add[0] = 10;
        QTest::newRow("recoloured") << base << t << false << false << false << false;
        t = base, t.Text = QStringLiteral("x");
        QTest::newRow("another text") << base << t << false << false << false << false;
        // Turning first and translating after leaves the offset at (10.25, 20), so only the turned
        // part of the matrix differs, and that already breaks the source.
        t = base, t.Device = QTransform().rotate(10) * base.Device;
        QTest::newRow("turned") << base << t << false << false << false << false;
        TMovieItem part = base;
        part.Whole = false;
        QTest::newRow("a part in place") << part << part << true << true << false << true;
        // The same one-pixel step keeps the source of a whole item but not that of a part.
        t = Exact(&A, 11.25), t.Whole = false;
        QTest::newRow("a part a pixel on") << part << t << false << false << false << false;
        // Only Whole differs, so the item stands and looks the same, yet neither source nor raster
        // carries over.
        t = base, t.Whole = false;
        QTest::newRow("whole, then a part") << base << t << true << false << false << true;
        TMovieItem moving = base;
        moving.Moving = true, moving.Whole = false;
        QTest::newRow("now resampled") << base << moving << false << false << false << false;
        // With Moving set the item does not stand even against an equal one; only its look agrees.
        QTest::newRow("resampled, standing") << moving << moving << false << false << false << true;
        t = moving, t.Device = QTransform::fromTranslate(10.4, 20);
        QTest::newRow("resampled, a fraction on")
            << moving << t << false << false << false << false;
    }
    void likeness() {
        QFETCH(TMovieItem, was);
        QFETCH(TMovieItem, now);
        QFETCH(bool, stands);
        QFETCH(bool, source);
        QFETCH(bool, raster);
        QFETCH(bool, look);
        const TMovieLikeness l = now.Against(was);
        QCOMPARE(l.Stands(), stands);
        QCOMPARE(l.SameSource(), source);
        QCOMPARE(l.SameRaster(), raster);
        QCOMPARE(l.SameLook(), look);
        // Every part is symmetric: what was compared with what comes out the same.
        const TMovieLikeness back = was.Against(now);
        QCOMPARE(back.SameLook(), l.SameLook());
        QCOMPARE(back.SameSource(), l.SameSource());
    }

    // The first frame repaints all; then only where the box was and is, and the back below
    // it counts as still.
    void repaintsWhatMoved() {
        TStageFixture m(Sliding);
        QVERIFY(m.Doc);
        TMovieRasters rasters;
        rasters.SetArt(&m.Doc->Art);
        rasters.SetView(QSize(400, 300));
        TMovieDisplayList list(rasters);
        const QSize size(400, 300);
        QCOMPARE(list.Update(m.Player.Root(), QTransform(), size, 1), QRegion(0, 0, 400, 300));
        QVERIFY(list.All());
        QCOMPARE(int(list.Items().size()), 2);
        // Items follow the layers, so index 0 is the back and index 1 the box.
        const QRect before = list.Items()[1].Rect;
        QVERIFY(before.width() >= 40 && before.height() >= 30);
        m.Player.Step();
        const QRegion dirty = list.Update(m.Player.Root(), QTransform(), size, 2);
        const QRect after = list.Items()[1].Rect;
        // x runs from 100 at frame 1 to 120 at frame 3, so one step is (120 - 100) / 2 = 10
        // pixels.
        QCOMPARE(after.topLeft(), before.topLeft() + QPoint(10, 0));
        QCOMPARE(dirty.intersected(before), QRegion(before));
        QCOMPARE(dirty.intersected(after), QRegion(after));
        // A point far from the box, which fails if the whole stage is repainted again.
        QVERIFY(!dirty.contains(QPoint(300, 250)));
        QVERIFY(!list.All());
        QCOMPARE(list.StillPrefix(), 1);
        QVERIFY(!list.AtRest());
        m.Player.Step(); // the last frame
        m.Player.Step(); // the movie stops there
        // The box has gone from 110 to 120 since the last Update, so this result is not expected
        // to be empty; the next one, with nothing moved in between, is.
        list.Update(m.Player.Root(), QTransform(), size, 3);
        QVERIFY(list.AtRest());
        QVERIFY(list.Update(m.Player.Root(), QTransform(), size, 4).isEmpty());
        QCOMPARE(list.StillPrefix(), 2);
    }

    // A piece that leaves repaints where it was; Clear repaints the whole widget again.
    void leavingAndClearing() {
        TStageFixture m(Leaving);
        QVERIFY(m.Doc);
        TMovieRasters rasters;
        rasters.SetArt(&m.Doc->Art);
        rasters.SetView(QSize(400, 300));
        TMovieDisplayList list(rasters);
        list.Update(m.Player.Root(), QTransform(), QSize(400, 300), 1);
        m.Player.Step();
        // The box has a single key, so it stays where it was in frame 2 and nothing is repainted.
        QVERIFY(list.Update(m.Player.Root(), QTransform(), QSize(400, 300), 2).isEmpty());
        // Copied before the next Update, which drops the box from the items.
        const QRect was = list.Items()[1].Rect;
        m.Player.Step();
        const QRegion dirty = list.Update(m.Player.Root(), QTransform(), QSize(400, 300), 3);
        QCOMPARE(int(list.Items().size()), 1);
        QCOMPARE(dirty.intersected(was), QRegion(was));
        QCOMPARE(list.Keys().size(), 1);
        list.Clear();
        QCOMPARE(list.Update(m.Player.Root(), QTransform(), QSize(400, 300), 4),
                 QRegion(0, 0, 400, 300));
    }

    // However rectangles are merged, the repaint covers every one of them and never reaches
    // past the rectangle around them all.
    void simplifyCovers_data() {
        QTest::addColumn<std::vector<QRect>>("rects");
        QTest::newRow("none") << std::vector<QRect>{};
        // One is null and one has no width: the loop in the test skips both, so `around` stays
        // null and the result must be an empty region.
        QTest::newRow("empty ones") << std::vector<QRect>{QRect(), QRect(5, 5, 0, 3)};
        QTest::newRow("side by side")
            << std::vector<QRect>{QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)};
        QTest::newRow("far apart")
            << std::vector<QRect>{QRect(0, 0, 10, 10), QRect(500, 400, 10, 10)};
        // The rectangle around these is 905 x 700, which the merged region may fill but not
        // exceed.
        QTest::newRow("overlapping, with a far one")
            << std::vector<QRect>{QRect(0, 0, 100, 100), QRect(50, 50, 100, 100),
                                  QRect(900, 0, 5, 700), QRect(0, 0, 1, 1)};
    }
    void simplifyCovers() {
        QFETCH(std::vector<QRect>, rects);
        const QRegion r = TMovieDisplayList::Simplify(rects);
        QRect around;
        for (const QRect& q : rects) {
            if (q.isEmpty()) continue;
            // The intersection equals q only when the region holds the whole of it.
            QCOMPARE(r.intersected(q), QRegion(q));
            around |= q;
        }
        QCOMPARE(r.subtracted(around), QRegion());
    }
};

PLATFORM_TEST_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
