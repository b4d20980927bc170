/*
 * Drives a board through simulated presses, moves and drops, and checks what picking up, carrying,
 * turning and dropping do to its pieces. Every test builds its own TBoardRig, so no board state
 * passes from one test or data row to the next. Control runs from PickUp or Carry, through further
 * moves and presses, to Drop. The checks then read the board's Selected (-1 with no piece in hand)
 * and PlacedCount, the piece's points, and what the rig recorded in Beeps, Solved and CursorMoves.
 */
#include "BoardRig.h"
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
    void rejectedDropInThePlayAreaBeeps_data();
    void rejectedDropInThePlayAreaBeeps();
    void rejectedDropOverTheTrayGoesHome();
    void showSolutionLeavesTheCountAtZero();
    void flipWithoutACarryDoesNothing();
    void shippedFigures();

private:
    // Kept out of the private slots, so Qt Test does not run it as a test of its own.
    static void SolveInOrder(TBoardRig& rig, const Order& order);
};

// Expects a freshly set up figure, with order naming each of its pieces once. The Qt check macros
// return only from the function they stand in, so a failure here ends this helper while the
// calling test goes on to its next check, already marked as failed.
void TstHandling::SolveInOrder(TBoardRig& rig, const Order& order) {
    for (int n = 0; n < order.size(); ++n) {
        const int i = order[n];
        rig.Carry(i);
        rig.Drop();
        QVERIFY2(rig.Board->Selected == -1, qPrintable(QStringLiteral("piece %1 refused").arg(i)));
        QCOMPARE(rig.Board->PlacedCount, n + 1);
        // Solved must stay 0 until the last piece: for Order{1, 4} it reads 0, then 1. Reporting
        // too early, twice or not at all fails here.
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
    // Comparing the whole list also checks that the cursor was moved just once.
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
    // Ties the table's pixel positions to the real tray. If the square lay elsewhere, the rows
    // could miss its outline and still pass.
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
    // The expected piece is a copy turned before the press, so the board's own piece is left
    // untouched until PickUp.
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
    // Fails here, rather than at the pick-up below, if the second figure ever comes to use the
    // square.
    QVERIFY(!rig.Piece(6).Shown);
    rig.PickUp(6);
    QCOMPARE(rig.Board->Selected, -1);
}

void TstHandling::buttonsWhileCarrying() {
    TBoardRig rig;
    rig.PickUp(5);
    // This copy is turned and mirrored in step with the carried piece and serves as the expected
    // result throughout.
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
    // Seen from the pivot, corner 1 is at (2, 2) after the turn, so the mirror shows as (-2, 2).
    QCOMPARE(rig.Piece(5).Points[1], start.Points[1]);
    QVERIFY(rig.Piece(5).Carried);
}

void TstHandling::carryingMovesInGridSteps_data() {
    // With the pivot at (100, 100) and 8 pixels a unit, the cursor at
    // (100 + dx, 100 + dy) moves the piece by (moveX, moveY) units.
    QTest::addColumn<TPoint>("cursor");
    QTest::addColumn<TPoint>("move");
    // The piece moves only when the cursor is more than 8 pixels from the pivot along x or y. Both
    // distances are then divided by 8 and cut toward zero: (8, 9) gives (1, 1) although 8 alone is
    // not enough, and (20, 5) gives (2, 0).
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
    // From home at (448, 232) the cursor is (-344, -128) away, exactly (-43, -16) units, so the
    // pivot lands right under it. The table's offsets are added to this pivot, not to the (100,
    // 100) used in the row names.
    const TPoint pivot = rig.Piece(6).ScreenPivot;
    QCOMPARE(pivot, (TPoint{104, 104}));
    rig.Move({pivot.X + cursor.X, pivot.Y + cursor.Y});
    QCOMPARE(rig.Piece(6).ScreenPivot, (TPoint{pivot.X + 8 * move.X, pivot.Y + 8 * move.Y}));
    // The grid position must keep step with the pixels: -43 units from home, plus the row's own
    // move.
    QCOMPARE(rig.Piece(6).Pivot.X - rig.Board->HomePieces[6].Pivot.X, (104 - 448) / 8 + move.X);
}

void TstHandling::eachPieceOnItsPartInAnyOrder_data() {
    // The figure number is how many times NextFigure is called, starting from the first figure.
    QTest::addColumn<int>("figure");
    QTest::addColumn<Order>("order");
    QTest::newRow("plain, resource order") << 0 << Order{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("plain, reversed") << 0 << Order{6, 5, 4, 3, 2, 1, 0};
    // Puts other pieces between the two small triangles (1 and 2) and between the two large ones
    // (3 and 4).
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

void TstHandling::rejectedDropInThePlayAreaBeeps_data() {
    QTest::addColumn<TPoint>("offset");
    QTest::newRow("square one unit right of its part") << TPoint{1, 0};
    QTest::newRow("one unit up") << TPoint{0, -1};
    // The tray begins at unit 43 and the square's part has its pivot at unit 24, so 19 units right
    // puts the pivot on the border, which still counts as play area.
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
    // In the first row the pivot is 8 pixels from the part, so a direct move would be ignored. The
    // detour moves it by (-3, -2) units and this line by (2, 2), which ends exactly on the part.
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
    // Turned in hand first, so the corner checks below show that going home also undoes the turn.
    rig.Press(Qt::RightButton, b.Pieces[6].ScreenPivot);
    rig.Drop();
    QCOMPARE(rig.Beeps, 0);
    QCOMPARE(b.Selected, -1);
    QVERIFY(!b.Pieces[6].Carried);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b.Pieces[6].ScreenPoints[i], b.HomePieces[6].ScreenPoints[i]);
    QCOMPARE(b.PlacedCount, 0);
}

void TstHandling::showSolutionLeavesTheCountAtZero() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.ShowSolution();
    QCOMPARE(b.PlacedCount, 0);
    rig.PickUp(6);
    // Picking up a piece that lies on its part takes one off the count, even though ShowSolution
    // never added it. An accepted drop adds it back, so the count swings between -1 and 0 and the
    // figure is never reported as solved.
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
    // The parallelogram's corner 0 is at (-3, -6) and would go to (3, -6), so an unwanted flip
    // could not go unnoticed.
    const TPiece before = rig.Piece(5);
    rig.Board->FlipSelected();
    QCOMPARE(rig.Piece(5).Points[0], before.Points[0]);
}

// The shipped figures: every piece dropped on
// its own part completes each figure in resource order. (The figure book is
// sound throughout; tests/figures tries the other orders.)
void TstHandling::shippedFigures() {
    TBoardRig rig(TTangram::DefaultFigures);
    TTangram& b = *rig.Board;
    QVERIFY(b.FigureCount > 0);
    for (int f = 0; f < b.FigureCount; ++f) {
        // Goes straight to a figure by its index; SetupFigure then has to run for the board to
        // take it up. Solved is cleared by hand because one rig serves all the figures.
        b.FigureIndex = f;
        b.SetupFigure();
        rig.Solved = 0;
        for (int i = 0; i < 7; ++i) {
            rig.Carry(i);
            rig.Drop();
            // A refused piece can still be in hand, so the next one must not be carried. Solved
            // then stays 0 and the check below names the figure, counted from 1.
            if (b.Selected != -1) break;
        }
        QVERIFY2(rig.Solved == 1, qPrintable(QStringLiteral("figure %1").arg(f + 1)));
        if (b.Selected != -1) rig.PutBack();
    }
}

PLATFORM_TEST_MAIN(TstHandling)
#include "tst_handling.moc"
