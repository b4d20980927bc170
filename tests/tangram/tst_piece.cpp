/*
 * Checks the functions that turn, mirror, move, hit-test, copy and draw a single TPiece, without a
 * board. MakePiece builds a piece from a corner list, the function under test changes it, and
 * CornersOf reads the corners back for comparison with a table or with a second piece changed step
 * by step. A piece holds its corners and pivot both in grid units and in pixels, so several tests
 * check that the two still agree after a change.
 */
#include "Puzzle.h"
#include "TCanvas.h"
#include "TestMain.h"

#include <QImage>
#include <QSet>

using Corners = QList<TPoint>;
// Lets a corner list be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Corners)

namespace {

// Fills in the grid corners and lets UpdateScreen work out the pixels, so origin and scale must be
// set before that call. The pivot and the flags keep their defaults; a test that needs Shown,
// Carried or a color sets them itself.
TPiece MakePiece(const Corners& corners, TPoint origin = {}, int scale = 1) {
    TPiece p;
    p.PointCount = static_cast<int32_t>(corners.size());
    for (int i = 0; i < corners.size(); ++i)
        p.Points[i] = corners[i];
    p.Origin = origin;
    p.Scale = scale;
    UpdateScreen(p);
    return p;
}

// Reads only the first PointCount entries, as the array can hold stale corners beyond them.
Corners CornersOf(const TPiece& p) {
    Corners c;
    for (int i = 0; i < p.PointCount; ++i)
        c << p.Points[i];
    return c;
}

// Writes the corners in stored order as text for use in a QSet. A square given a quarter turn
// covers the same area but gets a different key, because its list starts at another corner.
QString Key(const TPiece& p) {
    QString s;
    for (int i = 0; i < p.PointCount; ++i)
        s += QStringLiteral("(%1,%2)").arg(p.Points[i].X).arg(p.Points[i].Y);
    return s;
}

} // namespace

namespace QTest {
// Makes a failed QCOMPARE print the corners. Qt Test frees the returned string, so it has to be a
// fresh copy from qstrdup.
template <> char* toString(const Corners& c) {
    QString s;
    for (const TPoint& p : c)
        s += QStringLiteral("(%1,%2)").arg(p.X).arg(p.Y);
    return qstrdup(s.toLatin1().constData());
}
} // namespace QTest

class TstPiece : public QObject {
    Q_OBJECT
private slots:
    void rotateStep_data();
    void rotateStep();
    void rotateStepAboutAMovedPivot();
    void transforms_data();
    void transforms();
    void turnAndFlipCountsSteps_data();
    void turnAndFlipCountsSteps();
    void updateScreenMapsGridToPixels();
    void pointInPiece_data();
    void pointInPiece();
    void assignPieceCopiesAndClearsCarried();
    void drawPiece_data();
    void drawPiece();
};

// The seven shipped pieces relative to their pivots, before and after one turn.
void TstPiece::rotateStep_data() {
    QTest::addColumn<Corners>("before");
    QTest::addColumn<Corners>("after");
    // One turn is an eighth of a circle, clockwise on the screen, with corners kept on whole
    // units. (-6, 0) would go to about (-4.24, -4.24) and becomes (-4, -4), so side lengths change
    // slightly from turn to turn.
    QTest::newRow("1 middle triangle")
        << Corners{{-6, 0}, {6, 0}, {0, 6}} << Corners{{-4, -4}, {4, 4}, {-4, 4}};
    QTest::newRow("2 small triangle")
        << Corners{{0, -4}, {4, 0}, {0, 4}} << Corners{{3, -3}, {3, 3}, {-3, 3}};
    QTest::newRow("3 small triangle")
        << Corners{{0, -4}, {-4, 0}, {0, 4}} << Corners{{3, -3}, {-3, -3}, {-3, 3}};
    QTest::newRow("4 large triangle")
        << Corners{{-8, 0}, {0, -8}, {8, 0}} << Corners{{-6, -6}, {6, -6}, {6, 6}};
    QTest::newRow("5 large triangle")
        << Corners{{-8, 0}, {0, 8}, {8, 0}} << Corners{{-6, -6}, {-6, 6}, {6, 6}};
    QTest::newRow("6 parallelogram") << Corners{{-3, -6}, {3, 0}, {3, 6}, {-3, 0}}
                                     << Corners{{2, -6}, {2, 2}, {-2, 6}, {-2, -2}};
    QTest::newRow("7 square") << Corners{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}
                              << Corners{{0, -4}, {4, 0}, {0, 4}, {-4, 0}};
}

void TstPiece::rotateStep() {
    QFETCH(Corners, before);
    QFETCH(Corners, after);
    TPiece p = MakePiece(before);
    RotateStep(p);
    QCOMPARE(CornersOf(p), after);
    QCOMPARE(p.Pivot, TPoint());
    // Seven more turns make eight. The corners must come back exactly, so the rounding of single
    // turns may not add up.
    for (int k = 1; k < 8; ++k)
        RotateStep(p);
    QCOMPARE(CornersOf(p), before);

    // Turns and mirrors reach exactly 16 corner lists, closed under both.
    QSet<QString> seen;
    // Starts from one piece and follows both operations until no new corner list turns up. Lists
    // already seen are skipped, which ends the loop. Eight turns, each plain or mirrored, make the
    // 16.
    QList<TPiece> todo{MakePiece(before)};
    while (!todo.isEmpty()) {
        TPiece q = todo.takeLast();
        if (seen.contains(Key(q))) continue;
        seen.insert(Key(q));
        TPiece turned = q, mirrored = q;
        RotateStep(turned);
        Mirror(mirrored);
        todo << turned << mirrored;
    }
    QCOMPARE(seen.size(), 16);
}

void TstPiece::rotateStepAboutAMovedPivot() {
    TPiece p = MakePiece({{-8, 0}, {0, -8}, {8, 0}}, {100, 50}, 8);
    // Moves the corners to (2, 20), (10, 12) and (18, 20). Four turns are a half turn, which swaps
    // the outer two and takes (10, 12) to (10, 28). Turning about the grid's zero point instead of
    // the pivot would give other values.
    MoveTo(p, {10, 20});
    for (int k = 0; k < 4; ++k)
        RotateStep(p);
    QCOMPARE(p.Pivot, (TPoint{10, 20}));
    QCOMPARE(CornersOf(p), (Corners{{18, 20}, {10, 28}, {2, 20}}));
    QCOMPARE(p.ScreenPivot, (TPoint{180, 210}));
    // Pixels are the origin plus 8 times the grid position: 100 + 10 * 8 = 180 and 50 + 28 * 8 =
    // 274.
    QCOMPARE(p.ScreenPoints[1], (TPoint{180, 274}));
}

void TstPiece::transforms_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<Corners>("before");
    QTest::addColumn<Corners>("after");
    QTest::newRow("four turns of the large triangle")
        << "rotate4" << Corners{{-8, 0}, {0, -8}, {8, 0}} << Corners{{8, 0}, {0, 8}, {-8, 0}};
    QTest::newRow("mirror of the parallelogram")
        << "mirror" << Corners{{-3, -6}, {3, 0}, {3, 6}, {-3, 0}}
        << Corners{{3, -6}, {-3, 0}, {-3, 6}, {3, 0}};
    QTest::newRow("mirror twice restores")
        << "mirror2" << Corners{{-3, -6}, {3, 0}, {3, 6}, {-3, 0}}
        << Corners{{-3, -6}, {3, 0}, {3, 6}, {-3, 0}};
    QTest::newRow("move by (2,-1)")
        << "moveBy" << Corners{{0, -4}, {4, 0}, {0, 4}} << Corners{{2, -5}, {6, -1}, {2, 3}};
    QTest::newRow("move to (5,5)")
        << "moveTo" << Corners{{0, -4}, {4, 0}, {0, 4}} << Corners{{5, 1}, {9, 5}, {5, 9}};
}

void TstPiece::transforms() {
    QFETCH(QString, op);
    QFETCH(Corners, before);
    QFETCH(Corners, after);
    // An origin other than zero and a scale of 3 make stale pixels show up: corner (2, -5) after
    // the move by (2, -1) must be at (16, 5).
    TPiece p = MakePiece(before, {10, 20}, 3);
    if (op == "rotate4")
        for (int k = 0; k < 4; ++k)
            RotateStep(p);
    // The name mirror2 passes this test as well as the next one, and so mirrors twice.
    if (op.startsWith("mirror")) Mirror(p);
    if (op == "mirror2") Mirror(p);
    if (op == "moveBy") MoveBy(p, {2, -1});
    if (op == "moveTo") MoveTo(p, {5, 5});
    QCOMPARE(CornersOf(p), after);
    for (int i = 0; i < p.PointCount; ++i)
        QCOMPARE(p.ScreenPoints[i], (TPoint{after[i].X * 3 + 10, after[i].Y * 3 + 20}));
    QCOMPARE(p.ScreenPivot, (TPoint{p.Pivot.X * 3 + 10, p.Pivot.Y * 3 + 20}));
}

void TstPiece::turnAndFlipCountsSteps_data() {
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("flip");
    QTest::addColumn<int>("steps");
    // The expected count is 8 minus the rotation, plus 8 where that falls below zero: -1 gives 9,
    // and 9 gives -1, hence 7. Eight turns restore a piece, so the comparison only tells counts
    // apart modulo 8.
    QTest::newRow("0: a full turn") << 0 << 0 << 8;
    QTest::newRow("1: seven") << 1 << 0 << 7;
    QTest::newRow("2: six") << 2 << 0 << 6;
    QTest::newRow("-1: nine") << -1 << 0 << 9;
    QTest::newRow("-7: fifteen") << -7 << 1 << 15;
    QTest::newRow("9: seven") << 9 << 1 << 7;
    QTest::newRow("flip 0 does not mirror") << 3 << 0 << 5;
    QTest::newRow("flip -1 does not mirror") << 3 << -1 << 5;
}

void TstPiece::turnAndFlipCountsSteps() {
    QFETCH(int, rotation);
    QFETCH(int, flip);
    QFETCH(int, steps);
    // The parallelogram has no symmetry that could hide a wrong count.
    const Corners start{{-3, -6}, {3, 0}, {3, 6}, {-3, 0}};
    TPiece got = MakePiece(start);
    TurnAndFlip(got, rotation, flip);
    TPiece want = MakePiece(start);
    for (int k = 0; k < steps; ++k)
        RotateStep(want);
    // The mirror comes after the turns and only for a flip above zero. Mirroring first would give
    // another result for most counts.
    if (flip > 0) Mirror(want);
    QCOMPARE(CornersOf(got), CornersOf(want));
}

void TstPiece::updateScreenMapsGridToPixels() {
    TPiece p = MakePiece({{-6, 0}, {6, 0}, {0, 6}}, {344, 8}, 8);
    // 344 - 6 * 8 = 296. The y of 8 is the origin's alone, as this corner has a grid y of 0.
    QCOMPARE(p.ScreenPoints[0], (TPoint{296, 8}));
    QCOMPARE(p.ScreenPoints[2], (TPoint{344, 56}));
    QCOMPARE(p.ScreenPivot, (TPoint{344, 8}));
}

void TstPiece::pointInPiece_data() {
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<TPoint>("point");
    QTest::addColumn<int>("expected");
    // Each point is tried with the corners listed in both directions, as the answer must not
    // depend on the winding.
    for (bool reversed : {false, true}) {
        const char* order = reversed ? "anticlockwise" : "clockwise";
        auto row = [&](const char* what, TPoint p, int e) {
            QTest::addRow("%s %s", order, what) << reversed << p << e;
        };
        row("centre inside", {24, 24}, piInside);
        row("near a corner inside", {1, 1}, piInside);
        // A corner also lies on two edges, and piCorner takes precedence over piEdge.
        row("first corner", {0, 0}, piCorner);
        row("far corner", {48, 48}, piCorner);
        row("top edge", {24, 0}, piEdge);
        row("left edge", {0, 30}, piEdge);
        // In line with the top edge but past its end at x = 48, so being on the edge's line is not
        // enough.
        row("top line beyond the end", {60, 0}, piOutside);
        row("left line above", {0, -5}, piOutside);
        row("right of the square", {49, 24}, piOutside);
        row("below the square", {24, 49}, piOutside);
    }
}

void TstPiece::pointInPiece() {
    QFETCH(bool, reversed);
    QFETCH(TPoint, point);
    QFETCH(int, expected);
    Corners c{{0, 0}, {48, 0}, {48, 48}, {0, 48}};
    if (reversed) std::reverse(c.begin(), c.end());
    QCOMPARE(PointInPiece(MakePiece(c), point), expected);
}

void TstPiece::assignPieceCopiesAndClearsCarried() {
    TPiece source = MakePiece({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, {400, 200}, 8);
    // Takes the pivot off its default, so the check on the copied pivot means something.
    MoveBy(source, {1, 2});
    source.Color = 0x00FFFF;
    source.Carried = source.Movable = source.Shown = true;
    // One corner more than the source, so the copy must lower PointCount and the fifth entry can
    // show whether it was left alone.
    TPiece dest = MakePiece({{1, 1}, {2, 2}, {3, 1}, {4, 4}, {5, 5}});
    // Both pieces are marked as carried, so the false below can come neither from the source nor
    // from a flag that was already clear.
    dest.Carried = true;
    AssignPiece(dest, source);
    QCOMPARE(dest.Carried, false);
    QCOMPARE(CornersOf(dest), CornersOf(source));
    for (int i = 0; i < source.PointCount; ++i)
        QCOMPARE(dest.ScreenPoints[i], source.ScreenPoints[i]);
    QCOMPARE(dest.Pivot, source.Pivot);
    QCOMPARE(dest.ScreenPivot, source.ScreenPivot);
    QCOMPARE(dest.Origin, source.Origin);
    QCOMPARE(dest.Scale, 8);
    QCOMPARE(dest.Color, TColor(0x00FFFF));
    QVERIFY(dest.Movable && dest.Shown);
    // Entries beyond the corner count are not the source's business.
    QCOMPARE(dest.Points[4], (TPoint{5, 5}));
}

void TstPiece::drawPiece_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("carried");
    QTest::newRow("hidden draws nothing") << false << false;
    QTest::newRow("thin outline") << true << false;
    QTest::newRow("carried: thick outline") << true << true;
}

void TstPiece::drawPiece() {
    QFETCH(bool, shown);
    QFETCH(bool, carried);
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    TCanvas canvas(&image);
    // At 10 pixels a unit the square spans pixels 10 to 50: (30, 30) is in its fill and (10, 30)
    // on its left edge.
    TPiece p = MakePiece({{1, 1}, {5, 1}, {5, 5}, {1, 5}}, {0, 0}, 10);
    p.Color = 0x00FFFF;
    p.Shown = shown;
    p.Carried = carried;
    DrawPiece(p, canvas);
    const QColor grey(0x80, 0x80, 0x80);
    if (!shown) {
        QCOMPARE(image.pixelColor(30, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(10, 30), QColor(Qt::black));
        return;
    }
    QCOMPARE(image.pixelColor(30, 30), QColor(255, 255, 0)); // 0x00FFFF is red+green
    QCOMPARE(image.pixelColor(10, 30), grey);
    QCOMPARE(canvas.Pen.Width, carried ? 2 : 1);
    int width = 0;
    // Counts grey pixels across the left edge only, as x stops at 19 and the right edge is at 50.
    // This measures the line as drawn, beyond what the pen reports.
    for (int x = 0; x < 20; ++x)
        width += image.pixelColor(x, 30) == grey;
    QCOMPARE(width, carried ? 2 : 1);
}

PLATFORM_TEST_MAIN(TstPiece)
#include "tst_piece.moc"
