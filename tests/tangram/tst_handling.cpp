#include "BoardRig.h"
#include "TResourceStream.h"
#include "TestMain.h"

#include <algorithm>

using Order = QList<int>;

class TstHandling : public QObject {
    Q_OBJECT
private slots:
    void pickUpMovesTheCursorOntoThePivot();
    void pressOnOutlineOrCornerPicksNothing_data();
    void pressOnOutlineOrCornerPicksNothing();
    void rightPressPicksUpTurned();
    void hiddenPieceIsNotPickedUp();
    void buttonsWhileCarrying();
    void carryingMovesInGridSteps_data();
    void carryingMovesInGridSteps();
    void eachPieceOnItsPartInAnyOrder_data();
    void eachPieceOnItsPartInAnyOrder();
    void everyOrderSolvesOnce();
    void rejectedDropInThePlayAreaBeeps_data();
    void rejectedDropInThePlayAreaBeeps();
    void rejectedDropOverTheTrayGoesHome();
    void smallTriangleOnTheOtherPart();
    void nestedParts();
    void overlappingParts_data();
    void overlappingParts();
    void pivotMustLieOnTheSilhouette();
    void piecesInTheTrayDoNotBlock();
    void showSolutionLeavesTheCountAtZero();
    void flipWithoutACarryDoesNothing();
    void segments_data();
    void segments();
    void slopeKey_data();
    void slopeKey();
    void shippedFigures();

private:
    static void SolveInOrder(TBoardRig& rig, const Order& order);
};

void TstHandling::SolveInOrder(TBoardRig& rig, const Order& order) {
    for (int n = 0; n < order.size(); ++n) {
        const int i = order[n];
        rig.Carry(i);
        rig.Drop();
        QVERIFY2(rig.Board->Selected == -1, qPrintable(QStringLiteral("piece %1 refused").arg(i)));
        QCOMPARE(rig.Board->PlacedCount, n + 1);
        QCOMPARE(rig.Solved, n + 1 == order.size() ? 1 : 0);
    }
}

void TstHandling::pickUpMovesTheCursorOntoThePivot() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    rig.PickUp(3);
    QCOMPARE(b.Selected, 3);
    QVERIFY(b.Pieces[3].Carried);
    QCOMPARE(b.PlacedCount, 0); // picked from the tray
    QCOMPARE(rig.CursorMoves, QList<QPoint>{b.mapToGlobal(TBoardRig::At(b.Pieces[3].ScreenPivot))});
    QCOMPARE(rig.CursorMoves[0], QPoint(20 + 416, 30 + 128)); // the panel sits at (20, 30)
}

void TstHandling::pressOnOutlineOrCornerPicksNothing_data() {
    QTest::addColumn<TPoint>("at");
    // The square in the tray: corners (424,208) (472,208) (472,256) (424,256).
    QTest::newRow("corner") << TPoint{424, 208};
    QTest::newRow("top edge") << TPoint{450, 208};
    QTest::newRow("right edge") << TPoint{472, 230};
    QTest::newRow("just outside") << TPoint{423, 230};
    QTest::newRow("play area") << TPoint{100, 100};
}

void TstHandling::pressOnOutlineOrCornerPicksNothing() {
    QFETCH(TPoint, at);
    TBoardRig rig;
    QCOMPARE(rig.Piece(6).ScreenPoints[0], (TPoint{424, 208}));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        rig.Press(button, at);
        QCOMPARE(rig.Board->Selected, -1);
    }
    QVERIFY(rig.CursorMoves.isEmpty());
    QCOMPARE(rig.Beeps, 0);
    rig.Press(Qt::MiddleButton, {425, 209}); // one pixel in: any button picks up
    QCOMPARE(rig.Board->Selected, 6);
}

void TstHandling::rightPressPicksUpTurned() {
    TBoardRig rig;
    TPiece want = rig.Piece(6);
    RotateStep(want);
    rig.PickUp(6, Qt::RightButton);
    QCOMPARE(rig.Board->Selected, 6);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rig.Piece(6).ScreenPoints[i], want.ScreenPoints[i]);
    QCOMPARE(rig.Piece(6).Points[0], (TPoint{0, -4})); // the diamond
}

void TstHandling::hiddenPieceIsNotPickedUp() {
    TBoardRig rig;
    rig.Board->NextFigure(); // the square is not in this figure
    QVERIFY(!rig.Piece(6).Shown);
    rig.PickUp(6);
    QCOMPARE(rig.Board->Selected, -1);
}

void TstHandling::buttonsWhileCarrying() {
    TBoardRig rig;
    rig.PickUp(5);
    TPiece start = rig.Piece(5);
    const TPoint at = start.ScreenPivot;
    rig.Press(Qt::MiddleButton, at);
    QCOMPARE(rig.Board->Selected, 5);
    QCOMPARE(rig.Piece(5).Points[0], start.Points[0]);
    rig.Press(Qt::RightButton, at);
    RotateStep(start);
    QCOMPARE(rig.Piece(5).Points[0], start.Points[0]);
    QCOMPARE(rig.Piece(5).ScreenPivot, at);
    rig.Board->FlipSelected();
    Mirror(start);
    QCOMPARE(rig.Piece(5).Points[1], start.Points[1]);
    QVERIFY(rig.Piece(5).Carried);
}

void TstHandling::carryingMovesInGridSteps_data() {
    // With the pivot at (100, 100) and 8 pixels a unit, the cursor at
    // (100 + dx, 100 + dy) moves the piece by (moveX, moveY) units.
    QTest::addColumn<TPoint>("cursor");
    QTest::addColumn<TPoint>("move");
    QTest::newRow("(108,108): nothing") << TPoint{8, 8} << TPoint{0, 0};
    QTest::newRow("(108,109): (1,1)") << TPoint{8, 9} << TPoint{1, 1};
    QTest::newRow("(120,105): (2,0)") << TPoint{20, 5} << TPoint{2, 0};
    QTest::newRow("(91,100): (-1,0)") << TPoint{-9, 0} << TPoint{-1, 0};
    QTest::newRow("(92,92): nothing") << TPoint{-8, -8} << TPoint{0, 0};
    QTest::newRow("(83,117): (-2,2)") << TPoint{-17, 17} << TPoint{-2, 2};
}

void TstHandling::carryingMovesInGridSteps() {
    QFETCH(TPoint, cursor);
    QFETCH(TPoint, move);
    TBoardRig rig;
    rig.Move({300, 300}); // an idle move changes nothing
    QCOMPARE(rig.Piece(6).ScreenPivot, rig.Board->HomePieces[6].ScreenPivot);
    rig.PickUp(6);
    // The pivot follows to a point a whole number of units from home.
    rig.Move({104, 104});
    const TPoint pivot = rig.Piece(6).ScreenPivot;
    QCOMPARE(pivot, (TPoint{104, 104}));
    rig.Move({pivot.X + cursor.X, pivot.Y + cursor.Y});
    QCOMPARE(rig.Piece(6).ScreenPivot, (TPoint{pivot.X + 8 * move.X, pivot.Y + 8 * move.Y}));
    QCOMPARE(rig.Piece(6).Pivot.X - rig.Board->HomePieces[6].Pivot.X, (104 - 448) / 8 + move.X);
}

void TstHandling::eachPieceOnItsPartInAnyOrder_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<Order>("order");
    QTest::newRow("plain, resource order") << 0 << Order{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("plain, reversed") << 0 << Order{6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("plain, pairs split") << 0 << Order{3, 1, 5, 4, 0, 2, 6};
    QTest::newRow("turned, resource order") << 1 << Order{0, 1, 2, 3, 4, 5};
    QTest::newRow("turned, reversed") << 1 << Order{5, 4, 3, 2, 1, 0};
    QTest::newRow("square alone") << 2 << Order{6};
    QTest::newRow("nested, small first") << 3 << Order{1, 4};
}

void TstHandling::eachPieceOnItsPartInAnyOrder() {
    QFETCH(int, figure);
    QFETCH(Order, order);
    TBoardRig rig;
    for (int f = 0; f < figure; ++f)
        rig.Board->NextFigure();
    SolveInOrder(rig, order);
    QCOMPARE(rig.Beeps, 0);
}

// All 5040 orders of the plain figure, through the board's own handlers.
void TstHandling::everyOrderSolvesOnce() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.ShowSolution();
    const std::vector<TPiece> solved = b.Pieces;
    Order order{0, 1, 2, 3, 4, 5, 6};
    int orders = 0;
    do {
        b.ResetPieces();
        rig.Solved = 0;
        for (int i : order) {
            AssignPiece(b.Pieces[i], solved[i]);
            b.Selected = i;
            b.Pieces[i].Carried = true;
            b.MouseDown(TMouseButton::mbLeft, {}, 0, 0);
            if (b.Selected != -1) QFAIL(qPrintable(QStringLiteral("piece %1 refused").arg(i)));
        }
        QCOMPARE(rig.Solved, 1);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    QCOMPARE(orders, 5040);
    QCOMPARE(rig.Beeps, 0);
}

void TstHandling::rejectedDropInThePlayAreaBeeps_data() {
    QTest::addColumn<TPoint>("offset");
    QTest::newRow("square one unit right of its part") << TPoint{1, 0};
    QTest::newRow("one unit up") << TPoint{0, -1};
    QTest::newRow("pivot exactly at the tray's edge") << TPoint{43 - 24, 0};
}

void TstHandling::rejectedDropInThePlayAreaBeeps() {
    QFETCH(TPoint, offset);
    TBoardRig rig;
    TTangram& b = *rig.Board;
    rig.Carry(6, offset);
    const TPiece before = b.Pieces[6];
    QVERIFY(before.ScreenPivot.X <= b.TrayLeft);
    QVERIFY(!b.CanDrop());
    rig.Drop();
    QCOMPARE(rig.Beeps, 1);
    QCOMPARE(b.Selected, 6);
    QVERIFY(b.Pieces[6].Carried);
    QCOMPARE(b.Pieces[6].ScreenPivot, before.ScreenPivot);
    QCOMPARE(b.PlacedCount, 0);
    // Still in hand: carried onto the part it is accepted (first away, as
    // moves of one unit or less do not move it).
    rig.Move({rig.PartPivot(6).X - 16, rig.PartPivot(6).Y - 16});
    rig.Move(rig.PartPivot(6));
    rig.Drop();
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 1);
    QCOMPARE(rig.Beeps, 1);
}

void TstHandling::rejectedDropOverTheTrayGoesHome() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    rig.Carry(6, {43 - 24 + 1, 0}); // pivot one unit right of the tray's edge
    QCOMPARE(b.Pieces[6].ScreenPivot.X, b.TrayLeft + 8);
    rig.Press(Qt::RightButton, b.Pieces[6].ScreenPivot);
    rig.Drop();
    QCOMPARE(rig.Beeps, 0);
    QCOMPARE(b.Selected, -1);
    QVERIFY(!b.Pieces[6].Carried);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b.Pieces[6].ScreenPoints[i], b.HomePieces[6].ScreenPoints[i]);
    QCOMPARE(b.PlacedCount, 0);
}

// The two small parts form a diamond on one vertical hypotenuse; piece 2
// turned four times has piece 1's shape.
void TstHandling::smallTriangleOnTheOtherPart() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    auto carryOntoPartOf1 = [&](int piece) {
        rig.PickUp(piece);
        rig.Move(rig.PartPivot(1));
        for (int k = 0; k < 4; ++k)
            rig.Press(Qt::RightButton, rig.PartPivot(1));
    };
    // With piece 1 still in the tray, piece 2 may fill its part.
    carryOntoPartOf1(2);
    QCOMPARE(b.Pieces[2].ScreenPoints[1], b.Targets[1].ScreenPoints[1]);
    rig.Drop();
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 1);
    // Once a piece lies there, the other one is refused: a second shared stretch.
    b.ResetPieces();
    rig.Carry(1);
    rig.Drop();
    QCOMPARE(b.PlacedCount, 1);
    carryOntoPartOf1(2);
    QVERIFY(!b.CanDrop());
    rig.Drop();
    QCOMPARE(rig.Beeps, 1);
    QCOMPARE(b.Selected, 2);
    rig.PutBack();
    QCOMPARE(b.Selected, -1);
    // Its own part next to the placed one is fine.
    rig.Carry(2);
    rig.Drop();
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 2);
}

void TstHandling::nestedParts() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.NextFigure(), b.NextFigure(), b.NextFigure();
    // Small part inside the large one, first corner on its hypotenuse: the
    // large piece is accepted over the small one and the figure completes...
    rig.Carry(1), rig.Drop();
    rig.Carry(4), rig.Drop();
    QCOMPARE(b.PlacedCount, 2);
    QCOMPARE(rig.Solved, 1);
    // ...but the small piece is refused once the large one lies there.
    b.ResetPieces();
    rig.Carry(4), rig.Drop();
    rig.Carry(1), rig.Drop();
    QCOMPARE(b.Selected, 1);
    QCOMPARE(rig.Beeps, 1);
    rig.PutBack();
    // One unit deeper, the small part's first corner is strictly inside the
    // large one: then neither may cover the other.
    b.NextFigure();
    rig.Carry(1), rig.Drop();
    QCOMPARE(b.PlacedCount, 1);
    rig.Carry(4), rig.Drop();
    QCOMPARE(b.Selected, 4);
    QCOMPARE(rig.Beeps, 2);
}

void TstHandling::overlappingParts_data() {
    // Each step carries a piece onto its own part: "3+" accepted, "4-" refused.
    QTest::addColumn<int>("figure");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("crossing outlines, up first") << 5 << QStringList{"3+", "4-"};
    QTest::newRow("crossing outlines, down first") << 5 << QStringList{"4+", "3-"};
    QTest::newRow("triangle over the square: two shared stretches") << 6 << QStringList{"6+", "3-"};
    QTest::newRow("square onto the triangle: four corners on it") << 6 << QStringList{"3+", "6-"};
    QTest::newRow("four parts around a hole") << 7 << QStringList{"1+", "2+", "3+", "4+", "6+"};
    QTest::newRow("nested on the hypotenuse, small first") << 3 << QStringList{"1+", "4+"};
    QTest::newRow("nested on the hypotenuse, large first") << 3 << QStringList{"4+", "1-"};
    QTest::newRow("nested deep, small first") << 4 << QStringList{"1+", "4-"};
    QTest::newRow("nested deep, large first") << 4 << QStringList{"4+", "1-"};
}

void TstHandling::overlappingParts() {
    QFETCH(int, figure);
    QFETCH(QStringList, steps);
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.FigureIndex = figure;
    b.SetupFigure();
    int placed = 0, beeps = 0;
    for (const QString& step : steps) {
        const int i = step.left(1).toInt();
        rig.Carry(i);
        rig.Drop();
        if (step.endsWith('+')) {
            QVERIFY2(b.Selected == -1, qPrintable(step));
            ++placed;
        } else {
            QVERIFY2(b.Selected == i, qPrintable(step));
            QCOMPARE(rig.Beeps, ++beeps);
            rig.PutBack();
        }
        QCOMPARE(b.PlacedCount, placed);
    }
}

void TstHandling::pivotMustLieOnTheSilhouette() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.FigureIndex = 7;
    b.SetupFigure();
    // The square turned into a diamond: a corner on each of the four parts
    // around the hole, its pivot in the hole.
    rig.PickUp(6, Qt::RightButton);
    rig.Move({12 * 8, 16 * 8});
    for (int k = 0; k < 4; ++k)
        QVERIFY(std::any_of(b.Targets.begin(), b.Targets.end(), [&](const TPiece& part) {
            return PointInPiece(part, b.Pieces[6].ScreenPoints[k]) != piOutside;
        }));
    rig.Drop();
    QCOMPARE(b.Selected, 6);
    QCOMPARE(rig.Beeps, 1);
}

void TstHandling::piecesInTheTrayDoNotBlock() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.FigureIndex = 8;
    b.SetupFigure();
    // Piece 4 turned upside down onto piece 3's part, whose right end reaches
    // over the tray's edge and crosses piece 3 lying at home.
    rig.PickUp(4);
    rig.Move(rig.PartPivot(3));
    for (int k = 0; k < 4; ++k)
        rig.Press(Qt::RightButton, rig.PartPivot(3));
    QVERIFY(b.Pieces[4].ScreenPoints[0].X > b.TrayLeft);
    rig.Drop();
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 1);
}

void TstHandling::showSolutionLeavesTheCountAtZero() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.ShowSolution();
    QCOMPARE(b.PlacedCount, 0);
    rig.PickUp(6);
    QCOMPARE(b.PlacedCount, -1);
    rig.Drop(); // put back where it lay
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 0);
    for (int i = 0; i < 6; ++i) {
        rig.PickUp(i);
        rig.Drop();
    }
    QCOMPARE(b.PlacedCount, 0);
    QCOMPARE(rig.Solved, 0);
}

void TstHandling::flipWithoutACarryDoesNothing() {
    TBoardRig rig;
    const TPiece before = rig.Piece(5);
    rig.Board->FlipSelected();
    QCOMPARE(rig.Piece(5).Points[0], before.Points[0]);
}

void TstHandling::segments_data() {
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

void TstHandling::segments() {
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

void TstHandling::slopeKey_data() {
    QTest::addColumn<TSegment>("s");
    QTest::addColumn<qint64>("key");
    QTest::newRow("vertical") << TSegment{{3, 0}, {3, 9}} << qint64(10000000000LL);
    QTest::newRow("horizontal") << TSegment{{0, 3}, {9, 3}} << qint64(0);
    QTest::newRow("diagonal either way") << TSegment{{8, 8}, {0, 0}} << qint64(10);
    QTest::newRow("1/4: 2.5 goes to 2") << TSegment{{0, 0}, {4, 1}} << qint64(2);
    QTest::newRow("3/4: 7.5 goes to 8") << TSegment{{4, 3}, {0, 0}} << qint64(8);
    QTest::newRow("-1/4: -2.5 goes to -2") << TSegment{{0, 0}, {-4, 1}} << qint64(-2);
}

void TstHandling::slopeKey() {
    QFETCH(TSegment, s);
    QFETCH(qint64, key);
    QCOMPARE(SlopeKey(s), key);
    bool onLine = false;
    QCOMPARE(SideProduct(s, s.A, {s.B.X + 1, s.B.Y + 7}, onLine), 0);
    QVERIFY(onLine);
    QCOMPARE(SideProduct({s.A, s.A}, s.B, s.B, onLine), 0);
    QVERIFY(!onLine); // a segment without length has no line
}

// The shipped figures, when the program carries them: every piece dropped on
// its own part completes each figure in resource order. (The figure book is
// sound throughout; tests/figures tries the other orders.)
void TstHandling::shippedFigures() {
    if (TResourceStream::Find("TANGRAM_TAN", "TAN").isEmpty())
        QSKIP("the figures resource is not linked into this build");
    TBoardRig rig(TTangram::DefaultFigures);
    TTangram& b = *rig.Board;
    QVERIFY(b.FigureCount > 0);
    for (int f = 0; f < b.FigureCount; ++f) {
        b.FigureIndex = f;
        b.SetupFigure();
        rig.Solved = 0;
        for (int i = 0; i < 7; ++i) {
            rig.Carry(i);
            rig.Drop();
            if (b.Selected != -1) break;
        }
        QVERIFY2(rig.Solved == 1, qPrintable(QStringLiteral("figure %1").arg(f + 1)));
        if (b.Selected != -1) rig.PutBack();
    }
}

PLATFORM_TEST_MAIN(TstHandling)
#include "tst_handling.moc"
