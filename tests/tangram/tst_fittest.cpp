#include "FitScene.h"
#include "TSegment.h"

#include <QTest>
#include <algorithm>

namespace QTest {
template <> inline char* toString(const TPoint& p) {
    return qstrdup(QByteArray("(" + QByteArray::number(p.X) + "," + QByteArray::number(p.Y) + ")"));
}
} // namespace QTest

using Figure = TFitFigure;
using Place = TFitPlace;
using Order = QList<int>;

// The fit test on its own: pieces, parts and the tray's edge, no board.
class TstFitTest : public QObject {
    Q_OBJECT
private slots:
    void drops_data();
    void drops();
    void everyOrderFits();
    void segments_data();
    void segments();
    void slopeKey_data();
    void slopeKey();
};

namespace {

// The first stage that refuses P, or "" when it fits.
QByteArray RefusedBy(const TFitTest& fit, const TPiece& p, int index) {
    if (!fit.CornersOnSilhouette(p)) return "corners";
    if (!fit.ClearOfPlacedPieces(p, index)) return "placed";
    if (!fit.NotNested(p, index)) return "nested";
    if (!fit.OnSilhouette(p.ScreenPivot)) return "pivot";
    return "";
}

// Each piece carried onto its own part, after the pieces in placed.
void AddOwnPartRows() {
    namespace S = FitFigures;
    auto row = [](const char* name, const Figure& f, Order placed, int piece, const char* by) {
        const Place& p = f[piece];
        QTest::newRow(name) << f << placed << piece << p << 0 << QByteArray(by);
    };
    row("last piece of the plain figure", S::Plain, {0, 1, 2, 3, 4, 5}, 6, "");
    row("last piece of the turned figure", S::Turned, {0, 1, 2, 3, 4}, 5, "");
    row("small triangle on its own part beside the other", S::Plain, {1}, 2, "");
    row("crossing outlines, up first", S::Crossing, {3}, 4, "placed");
    row("crossing outlines, down first", S::Crossing, {4}, 3, "placed");
    row("triangle over the square: two shared stretches", S::Cornered, {6}, 3, "placed");
    row("square onto the triangle: four corners on it", S::Cornered, {3}, 6, "placed");
    row("four parts around a hole, then the square", S::Hole, {1, 2, 3, 4}, 6, "");
    row("nested on the hypotenuse, small first", S::Nested, {1}, 4, "");
    row("nested on the hypotenuse, large first", S::Nested, {4}, 1, "placed");
    row("nested deep, small first", S::NestedDeep, {1}, 4, "nested");
    row("nested deep, large first", S::NestedDeep, {4}, 1, "placed");
}

// A piece off its own part: moved, or turned onto another part.
void AddElsewhereRows() {
    namespace S = FitFigures;
    auto row = [](const char* name, const Figure& f, Order placed, int piece, Place at,
                  int clockwise, const char* by) {
        QTest::newRow(name) << f << placed << piece << at << clockwise << QByteArray(by);
    };
    const Place square = S::Plain[6];
    row("square one unit right of its part", S::Plain, {}, 6, {square.X + 1, square.Y}, 0,
        "corners");
    row("square one unit up", S::Plain, {}, 6, {square.X, square.Y - 1}, 0, "corners");
    row("square's pivot on the tray's edge", S::Plain, {}, 6, {43, square.Y}, 0, "corners");
    // The two small parts form a diamond; piece 2 turned half round has
    // piece 1's shape.
    row("small triangle on the other's part, that one at home", S::Plain, {}, 2, {30, 22}, 4, "");
    row("small triangle on the other's part, that one there: two stretches", S::Plain, {1}, 2,
        {30, 22}, 4, "placed");
    // The square turned into a diamond: a corner on each part, the pivot in
    // the hole.
    row("pivot in the hole", S::Hole, {}, 6, {12, 16}, 1, "pivot");
    // Piece 4 upside down on piece 3's part, which reaches over the tray's
    // edge and crosses piece 3 lying at home.
    row("pieces in the tray do not block", S::Edge, {}, 4, {38, 16}, 4, "");
}

} // namespace

void TstFitTest::drops_data() {
    // The pieces in placed go onto their own parts in turn, each accepted;
    // then piece lying as "at" (a figure row, and clockwise steps more) is
    // tried. refusedBy names the first stage that refuses it.
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<Order>("placed");
    QTest::addColumn<int>("piece");
    QTest::addColumn<Place>("at");
    QTest::addColumn<int>("clockwise");
    QTest::addColumn<QByteArray>("refusedBy");
    AddOwnPartRows();
    AddElsewhereRows();
}

void TstFitTest::drops() {
    QFETCH(Figure, figure);
    QFETCH(Order, placed);
    QFETCH(int, piece);
    QFETCH(Place, at);
    QFETCH(int, clockwise);
    QFETCH(QByteArray, refusedBy);
    TFitScene scene(figure);
    for (int i : placed) {
        scene.Pieces[i] = scene.OnOwnPart(i);
        QVERIFY2(scene.Fit().Fits(scene.Pieces[i], i), qPrintable(QString::number(i)));
    }
    // As on the board, the piece under test is its own entry in the list.
    scene.Pieces[piece] = TFitScene::Lying(piece, at, clockwise);
    QCOMPARE(RefusedBy(scene.Fit(), scene.Pieces[piece], piece), refusedBy);
    QCOMPARE(scene.Fit().Fits(scene.Pieces[piece], piece), refusedBy.isEmpty());
}

// All 5040 orders of the plain figure: each piece fits its own part whatever
// lies already.
void TstFitTest::everyOrderFits() {
    Order order{0, 1, 2, 3, 4, 5, 6};
    int orders = 0;
    do {
        TFitScene scene(FitFigures::Plain);
        for (int i : order) {
            scene.Pieces[i] = scene.OnOwnPart(i);
            if (!scene.Fit().Fits(scene.Pieces[i], i))
                QFAIL(qPrintable(QStringLiteral("piece %1 refused").arg(i)));
        }
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    QCOMPARE(orders, 5040);
}

void TstFitTest::segments_data() {
    QTest::addColumn<TSegment>("s1");
    QTest::addColumn<TSegment>("s2");
    QTest::addColumn<bool>("meet");
    QTest::addColumn<bool>("touching");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<bool>("overlap"); // only for collinear rows
    auto row = [](const char* name, TSegment a, TSegment b, bool m, bool t, bool p, bool o) {
        QTest::newRow(name) << a << b << m << t << p << o;
    };
    row("crossing inside both", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, false, false, false);
    row("apart", {{0, 0}, {10, 0}}, {{0, 5}, {10, 9}}, false, false, false, false);
    row("shared end", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true, true, false, false);
    row("end on the other", {{0, 0}, {10, 0}}, {{5, 0}, {5, 8}}, true, true, false, false);
    row("end on the other's line beyond it", {{0, 0}, {10, 0}}, {{20, 0}, {20, 8}}, false, true,
        false, false);
    row("collinear overlapping", {{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, true, true, true, true);
    row("collinear, reversed runs", {{10, 0}, {0, 0}}, {{15, 0}, {5, 0}}, true, true, true, true);
    row("collinear end to end", {{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, true, true, true, false);
    row("collinear disjoint still meet", {{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, true, true, true,
        false);
    row("collinear diagonal", {{0, 0}, {8, 8}}, {{4, 4}, {16, 16}}, true, true, true, true);
    row("collinear vertical inside", {{0, 0}, {0, 10}}, {{0, 2}, {0, 4}}, true, true, true, true);
    row("parallel, not collinear", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false, false, false,
        false);
}

void TstFitTest::segments() {
    QFETCH(TSegment, s1);
    QFETCH(TSegment, s2);
    QFETCH(bool, meet);
    QFETCH(bool, touching);
    QFETCH(bool, parallel);
    QFETCH(bool, overlap);
    bool t = true, p = true;
    QCOMPARE(SegmentsMeet(s1, s2, t, p), meet);
    QCOMPARE(t, touching);
    QCOMPARE(p, parallel);
    if (parallel) {
        QCOMPARE(CollinearOverlap(s1, s2), overlap);
        QCOMPARE(CollinearOverlap(s2, s1), overlap);
    }
}

void TstFitTest::slopeKey_data() {
    QTest::addColumn<TSegment>("s");
    QTest::addColumn<qint64>("key");
    QTest::newRow("vertical") << TSegment{{3, 0}, {3, 9}} << qint64(10000000000LL);
    QTest::newRow("horizontal") << TSegment{{0, 3}, {9, 3}} << qint64(0);
    QTest::newRow("diagonal either way") << TSegment{{8, 8}, {0, 0}} << qint64(10);
    QTest::newRow("1/4: 2.5 goes to 2") << TSegment{{0, 0}, {4, 1}} << qint64(2);
    QTest::newRow("3/4: 7.5 goes to 8") << TSegment{{4, 3}, {0, 0}} << qint64(8);
    QTest::newRow("-1/4: -2.5 goes to -2") << TSegment{{0, 0}, {-4, 1}} << qint64(-2);
}

void TstFitTest::slopeKey() {
    QFETCH(TSegment, s);
    QFETCH(qint64, key);
    QCOMPARE(SlopeKey(s), key);
    bool onLine = false;
    QCOMPARE(SideProduct(s, s.A, {s.B.X + 1, s.B.Y + 7}, onLine), 0);
    QVERIFY(onLine);
    QCOMPARE(SideProduct({s.A, s.A}, s.B, s.B, onLine), 0);
    QVERIFY(!onLine); // a segment without length has no line
}

QTEST_APPLESS_MAIN(TstFitTest)
#include "tst_fittest.moc"
