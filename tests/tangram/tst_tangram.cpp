/*
 * These tests build a board from small fixture resources through TBoardRig, drive it by direct
 * calls or by the rig's mouse actions, and then read its public fields, its paint events or a
 * grabbed image. Each test makes its own board, so none depends on what another left behind.
 * Expected positions come from the tray pieces and the rig's figure places, in grid units that the
 * board scales to pixels. Changes to the board show on screen only once the event loop runs, so
 * the repaint tests first let pending paints drain and then count.
 */
#include "BoardRig.h"
#include "EPlatformError.h"
#include "TestMain.h"

#include <QImage>
#include <QPointer>

namespace {

// Takes just the first PointCount entries, so unused array slots never decide a comparison. As the
// result is a list, pieces with different corner counts compare unequal by length alone.
QList<TPoint> CornersOf(const TPiece& p, bool screen = false) {
    QList<TPoint> c;
    for (int i = 0; i < p.PointCount; ++i)
        c << (screen ? p.ScreenPoints[i] : p.Points[i]);
    return c;
}

// Compares screen geometry only. Colour, Shown, Movable and Carried are left out on purpose of the
// check, so a piece lying on its target counts as in place although the two are coloured
// differently.
bool SamePlace(const TPiece& a, const TPiece& b) {
    return CornersOf(a, true) == CornersOf(b, true) && a.ScreenPivot == b.ScreenPivot;
}

// Counts the paint events a widget gets.
struct TPaintCounter : QObject {
    int Paints = 0;
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    // The tests declare the counter after the rig, so it is destroyed first, and Qt then drops the
    // filter by itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

QColor Rgb(TColor c) {
    return ToQColor(c);
}

} // namespace

class TstTangram : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so the messages checked at
    // the end of a test are its own.
    void init() { Errors.Install(), Errors.Clear(); }
    void splitPoint_data();
    void splitPoint();
    void layout_data();
    void layout();
    void createdWithPiecesInTheTray();
    void silhouetteOfAPlainFigure();
    void silhouetteWithTurnsFlipsAndAnUnusedPiece();
    void figuresWrapAround();
    void showSolutionThenReset();
    void resetWhileCarryingKeepsTheCarry();
    void everyChangeRepaintsLater_data();
    void everyChangeRepaintsLater();
    void sameOutlineStyleDoesNotRepaint();
    void paintsAreasSilhouetteAndPieces();
    void carriedPieceIsPaintedLast();
    void loadPiecesAcceptsFiveCorners();
    void failingLoadsRaiseAndLeaveNoBoard_data();
    void failingLoadsRaiseAndLeaveNoBoard();
    void placesAtTheEndsOfTheRangeDoNoHarm();

private:
    TErrorRecorder Errors;
};

// The play area takes 0.7 of the width. The two rows ending in .5 tell rounding to even from plain
// rounding up, which would turn 360.5 into 361.
void TstTangram::splitPoint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("a");
    QTest::newRow("500") << 500 << 350;
    QTest::newRow("505: 353.5 up to even") << 505 << 354;
    QTest::newRow("515: 360.5 down to even") << 515 << 360;
    QTest::newRow("640") << 640 << 448;
    QTest::newRow("801: 560.7") << 801 << 561;
}

void TstTangram::splitPoint() {
    QFETCH(int, width);
    QFETCH(int, a);
    QCOMPARE(TTangram::SplitPoint(width), a);
}

// In each row the tray begins at the split point rounded down to a whole number of grid units. A
// width of 640 splits at 448, and 44 units of 10 give 440; 800 splits at 560, and 43 units of 13
// give 559.
void TstTangram::layout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("gridUnit");
    QTest::addColumn<int>("trayLeft");
    QTest::newRow("500") << 500 << 8 << 344;
    QTest::newRow("640") << 640 << 10 << 440;
    QTest::newRow("800") << 800 << 13 << 559;
    QTest::newRow("505") << 505 << 8 << 352;
    QTest::newRow("125: 87.5 up to 88") << 125 << 2 << 88;
    QTest::newRow("115: 80.5 down to 80") << 115 << 1 << 80;
    // The unit must not reach 0 on a narrow board: it is the scale of every piece and the divisor
    // in the remainder checks of the test.
    QTest::newRow("40: still a pixel a unit") << 40 << 1 << 28;
}

void TstTangram::layout() {
    QFETCH(int, width);
    QFETCH(int, gridUnit);
    QFETCH(int, trayLeft);
    TBoardRig rig("fix_figures", width, 300);
    QCOMPARE(rig.Board->geometry(), QRect(0, 0, width, 300));
    QCOMPARE(rig.Board->GridUnit, gridUnit);
    QCOMPARE(rig.Board->TrayLeft, trayLeft);
    for (const TPiece& p : rig.Board->Pieces) {
        QCOMPARE(p.Scale, gridUnit);
        // Origins are in pixels but must lie on grid points, since other code divides them by the
        // scale and counts on no remainder.
        QCOMPARE(p.Origin.X % gridUnit, 0);
        QCOMPARE(p.Origin.Y % gridUnit, 0);
    }
}

void TstTangram::createdWithPiecesInTheTray() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    QCOMPARE(b.PieceCount, 7);
    QCOMPARE(b.FigureCount, 9);
    QCOMPARE(int(b.Figures.size()), 9);
    QCOMPARE(b.FigureIndex, 0);
    QCOMPARE(b.Selected, -1);
    QCOMPARE(b.PlacedCount, 0);
    QCOMPARE(b.OutlineStyle, 0);
    // On this board a unit is 8 px and the tray starts at 344, so (416, 8) is nine units into the
    // tray and one unit down.
    QCOMPARE(b.Pieces[0].ScreenPivot, (TPoint{416, 8}));
    QCOMPARE(int(b.HomePieces.size()), 7);
    for (int i = 0; i < 7; ++i) {
        const TPiece& p = b.Pieces[i];
        QVERIFY(p.ScreenPivot.X > b.TrayLeft);
        QVERIFY(p.Shown && p.Movable && !p.Carried);
        QCOMPARE(p.Color, TColor(0x00FFFF));
        // The home copies must match from the start, because a reset is judged by them.
        QVERIFY(SamePlace(p, b.HomePieces[i]));
        QCOMPARE(p.Pivot, TPoint());
    }
}

void TstTangram::silhouetteOfAPlainFigure() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    QCOMPARE(int(b.Targets.size()), 7);
    for (int i = 0; i < 7; ++i) {
        const TPiece& part = b.Targets[i];
        const TPiece& piece = b.Pieces[i];
        QCOMPARE(part.ScreenPivot, rig.PartPivot(i));
        QCOMPARE(part.Color, TColor(0xFFFFFF));
        QVERIFY(!part.Movable);
        // Rotation 0 is a full turn: the part has the tray shape, shifted.
        const TPoint d{part.ScreenPivot.X - piece.ScreenPivot.X,
                       part.ScreenPivot.Y - piece.ScreenPivot.Y};
        // The shift is taken from the pivots alone and then has to explain every corner. Corner k
        // is compared with corner k, so the order of the corners counts as well as the outline.
        for (int k = 0; k < piece.PointCount; ++k)
            QCOMPARE(part.ScreenPoints[k],
                     (TPoint{piece.ScreenPoints[k].X + d.X, piece.ScreenPoints[k].Y + d.Y}));
    }
}

void TstTangram::silhouetteWithTurnsFlipsAndAnUnusedPiece() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.NextFigure();
    QCOMPARE(b.FigureIndex, 1);
    // The unused piece gets no target. It is the last of the seven, so target i still belongs to
    // piece i in the loop below.
    QCOMPARE(int(b.Targets.size()), 6);
    QVERIFY(!b.Pieces[6].Shown);
    QVERIFY(!b.HomePieces[6].Shown);
    QVERIFY(!b.Figures[1].Items[6].Used);
    QCOMPARE(b.Figures[1].Items[6].X, 0); // an unused row keeps no place
    QCOMPARE(b.Figures[1].Items[6].Rotation, 0);
    for (int i = 0; i < 6; ++i) {
        // Each part is the tray piece moved, turned 8 - (R mod 8) times, then mirrored.
        TPiece want = b.Pieces[i];
        // MoveTo is given a shift in grid units, not a destination. The tray origin is divided by
        // the scale first: an origin at x 360 with scale 8 is 45 units, so a place at 10 needs a
        // shift of -35.
        MoveTo(want, {rig.Place(i).X - want.Origin.X / want.Scale,
                      rig.Place(i).Y - want.Origin.Y / want.Scale});
        // The turns must come before the mirror. Mirroring first would make the same turns run the
        // other way in the finished shape.
        TurnAndFlip(want, rig.Place(i).Rotation, rig.Place(i).Flip);
        QCOMPARE(CornersOf(b.Targets[i], true), CornersOf(want, true));
        QCOMPARE(b.Targets[i].ScreenPivot, rig.PartPivot(i));
        QVERIFY(b.Pieces[i].Shown);
        QCOMPARE(b.Pieces[i].Color, TColor(0x00FFFF)); // colour 20 and -1 fall back to entry 0
    }
}

void TstTangram::figuresWrapAround() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.PrevFigure();
    QCOMPARE(b.FigureIndex, 8);
    b.NextFigure();
    QCOMPARE(b.FigureIndex, 0);
    b.NextFigure();
    b.NextFigure();
    QCOMPARE(b.FigureIndex, 2);
    // With only piece 6 in use, its target is at index 0, so here a target's index is not its
    // piece's index.
    QCOMPARE(int(b.Targets.size()), 1); // the square alone
    for (int i = 0; i < 6; ++i)
        QVERIFY(!b.Pieces[i].Shown);
    QVERIFY(b.Pieces[6].Shown);
}

void TstTangram::showSolutionThenReset() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.NextFigure(); // turns, a mirror and an unused piece
    b.ShowSolution();
    // Showing the solution moves the pieces but is no success of the player: nothing counts as
    // placed and the rig hears no solved event.
    QCOMPARE(b.PlacedCount, 0);
    QCOMPARE(b.Selected, -1);
    QCOMPARE(rig.Solved, 0);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(SamePlace(b.Pieces[i], b.Targets[i]), qPrintable(QString::number(i)));
    // A piece the figure does not use has no target to go to, so it stays at home.
    QVERIFY(SamePlace(b.Pieces[6], b.HomePieces[6]));
    b.ResetPieces();
    for (int i = 0; i < 7; ++i)
        QVERIFY(SamePlace(b.Pieces[i], b.HomePieces[i]));
}

void TstTangram::resetWhileCarryingKeepsTheCarry() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    rig.PickUp(6);
    rig.Move({100, 100});
    QVERIFY(b.Pieces[6].Carried);
    b.ResetPieces();
    // The reset puts the piece back and ends its carried state but keeps it selected, which is
    // what lets the next mouse move take it up again.
    QCOMPARE(b.Selected, 6);
    QVERIFY(!b.Pieces[6].Carried);
    QVERIFY(SamePlace(b.Pieces[6], b.HomePieces[6]));
    rig.Move({104, 100}); // the next move pulls it under the cursor again
    // The tolerance is one grid unit, 8 px here. Neither 104, 100 as a pair is a grid point, so
    // the pivot may settle beside the cursor.
    QVERIFY(qAbs(b.Pieces[6].ScreenPivot.X - 104) <= 8);
    QVERIFY(qAbs(b.Pieces[6].ScreenPivot.Y - 100) <= 8);
}

// Each name must have its own branch in the test. A name without one would change nothing, and the
// wait for a paint would time out.
void TstTangram::everyChangeRepaintsLater_data() {
    QTest::addColumn<QString>("op");
    for (const char* op : {"ResetPieces", "SetupFigure", "ShowSolution", "NextFigure", "PrevFigure",
                           "SetOutlineStyle", "FlipSelected", "LoadFigures"})
        QTest::newRow(op) << op;
}

void TstTangram::everyChangeRepaintsLater() {
    QFETCH(QString, op);
    TBoardRig rig;
    TTangram& b = *rig.Board;
    // An unexposed window gets no paint events, so the wait has to come first.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.Panel));
    // Flipping needs a piece in hand. The pick-up comes before the event loop is drained, so its
    // own repaint is not counted.
    if (op == "FlipSelected") rig.PickUp(5);
    QCoreApplication::processEvents();
    TPaintCounter counter;
    b.installEventFilter(&counter);
    if (op == "ResetPieces") b.ResetPieces();
    if (op == "SetupFigure") b.SetupFigure();
    if (op == "ShowSolution") b.ShowSolution();
    if (op == "NextFigure") b.NextFigure();
    if (op == "PrevFigure") b.PrevFigure();
    if (op == "SetOutlineStyle") b.SetOutlineStyle(1);
    if (op == "FlipSelected") b.FlipSelected();
    if (op == "LoadFigures") b.LoadFigures();
    // A change that painted straight away would already show 1 here. The QTRY check below then
    // runs the event loop until the scheduled paint arrives.
    QCOMPARE(counter.Paints, 0); // nothing is painted at once
    QTRY_VERIFY(counter.Paints > 0);
}

void TstTangram::sameOutlineStyleDoesNotRepaint() {
    TBoardRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.Panel));
    QCoreApplication::processEvents();
    TPaintCounter counter;
    rig.Board->installEventFilter(&counter);
    rig.Board->SetOutlineStyle(0);
    // Waiting runs the event loop, so a paint wrongly scheduled by the call would have time to
    // arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(counter.Paints, 0);
    rig.Board->SetOutlineStyle(1);
    QCOMPARE(rig.Board->OutlineStyle, 1);
    QTRY_COMPARE(counter.Paints, 1);
    rig.Board->SetOutlineStyle(1);
    QTest::qWait(50);
    QCOMPARE(counter.Paints, 1);
}

void TstTangram::paintsAreasSilhouetteAndPieces() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    // The two large parts share their hypotenuse along y = 96, x 32..160.
    const QPoint seam(100, 96);
    QImage image = b.grab().toImage();
    QCOMPARE(image.pixelColor(5, 370), Rgb(0x333333));
    // Column 343 is the last of the play area and 344, the tray's left edge, already belongs to
    // the tray.
    QCOMPARE(image.pixelColor(343, 370), Rgb(0x333333));
    QCOMPARE(image.pixelColor(344, 370), Rgb(0xE3D082));
    QCOMPARE(image.pixelColor(499, 0), Rgb(0xE3D082));
    QCOMPARE(image.pixelColor(100, 80), Rgb(0xFFFFFF));
    QCOMPARE(image.pixelColor(seam), Rgb(0xFFFFFF)); // style 0: one white shape
    const TPoint in = TBoardRig::Inside(b.Pieces[6]);
    QCOMPARE(image.pixelColor(in.X, in.Y), Rgb(0x00FFFF));
    const TPoint corner = b.Pieces[6].ScreenPoints[0];
    QCOMPARE(image.pixelColor(corner.X + 3, corner.Y), Rgb(0x808080));
    b.SetOutlineStyle(1);
    image = b.grab().toImage();
    // Style 1 outlines each part, so the shared edge becomes visible while the inside of the parts
    // stays white.
    QCOMPARE(image.pixelColor(seam), Rgb(0x808080));
    QCOMPARE(image.pixelColor(100, 80), Rgb(0xFFFFFF));
    // A figure without a part there leaves the play area dark.
    b.NextFigure();
    // The second step reaches the figure made of the square alone, whose part does not cover the
    // probed point.
    b.NextFigure();
    image = b.grab().toImage();
    QCOMPARE(image.pixelColor(100, 80), Rgb(0x333333));
}

void TstTangram::carriedPieceIsPaintedLast() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    // The square (drawn first of all when at rest) carried over the medium
    // triangle's lower corner: the triangle's outline vanishes under it.
    const TPoint corner = b.Pieces[0].ScreenPoints[2]; // (416, 56)
    rig.PickUp(6);
    rig.Move(corner);
    // The target (416, 56) is a grid point for a unit of 8, so the carried pivot lands on it
    // exactly.
    QCOMPARE(b.Pieces[6].ScreenPivot, corner);
    QImage image = b.grab().toImage();
    // (418, 54) lies on the triangle's right edge, inside the square.
    QCOMPARE(image.pixelColor(corner.X + 2, corner.Y - 2), Rgb(0x00FFFF));
    // Writing the field directly skips the drop, so the square stays where it is and only the
    // painting order changes.
    b.Selected = -1; // the same places painted in the resting order
    image = b.grab().toImage();
    QCOMPARE(image.pixelColor(corner.X + 2, corner.Y - 2), Rgb(0x808080));
}

void TstTangram::loadPiecesAcceptsFiveCorners() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    b.LoadPieces("FIX_FIVE_PCS");
    QCOMPARE(b.PieceCount, 1);
    QCOMPARE(b.Pieces[0].PointCount, 5);
    // The expected shape is built from the raw corners, without the board, and compared in the
    // piece's own coordinates, so its place in the tray plays no part.
    TPiece want;
    want.PointCount = 5;
    const TPoint c[5] = {{0, -4}, {4, -1}, {2, 3}, {-2, 3}, {-4, -1}};
    std::copy(c, c + 5, want.Points);
    TurnAndFlip(want, 1, 1); // seven turns, then the mirror
    QCOMPARE(CornersOf(b.Pieces[0]), CornersOf(want));
    // The origin lies two units of 8 px into the tray and three units down.
    QCOMPARE(b.Pieces[0].Origin, (TPoint{344 + 16, 24}));
    QVERIFY(SamePlace(b.HomePieces[0], b.Pieces[0]));
}

void TstTangram::failingLoadsRaiseAndLeaveNoBoard_data() {
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("message");
    QTest::newRow("no figures resource") << "no_such_tan"
                                         << "Resource no_such_tan not found";
    QTest::newRow("pieces resource missing") << "fix_nopieces"
                                             << "Resource no_such_pcs not found";
    QTest::newRow("fewer figures than counted") << "fix_short"
                                                << "List index out of bounds (12)";
    QTest::newRow("no figure at all") << "fix_none"
                                      << "Resource fix_none holds no figures (0)";
    QTest::newRow("no pieces") << "fix_nopiece"
                               << "Resource fix_zero_pcs holds no pieces (0)";
    QTest::newRow("a piece of six corners")
        << "fix_sixcorners"
        << "Piece 2 of resource fix_six_pcs lists 6 corners, not 3 to 5";
}

void TstTangram::failingLoadsRaiseAndLeaveNoBoard() {
    QFETCH(QString, figures);
    QFETCH(QString, message);
    QWidget panel;
    panel.resize(500, 375);
    try {
        // The pointer is not kept because the constructor is expected to throw, and C++ then frees
        // the memory itself.
        new TTangram(&panel, figures);
        QFAIL("no error raised");
    } catch (const EPlatformError& e) {
        QCOMPARE(e.Message, message);
    }
    // When a constructor throws, the already built QWidget base is destroyed, which takes it out
    // of the parent's child list.
    QVERIFY(panel.findChildren<QWidget*>().isEmpty());
}

// Run under the sanitizers this shows the arithmetic wraps instead of overflowing.
void TstTangram::placesAtTheEndsOfTheRangeDoNoHarm() {
    TBoardRig rig("fix_huge");
    TTangram& b = *rig.Board;
    QCOMPARE(b.PieceCount, 2);
    QCOMPARE(int(b.Targets.size()), 2);
    for (int f = 0; f < 2; ++f) {
        b.ShowSolution();
        // The image is not examined. Grabbing it forces the painting code to work with the extreme
        // coordinates.
        b.grab();
        b.ResetPieces();
        rig.PickUp(1);
        rig.Move({3, 3});
        rig.Move({490, 370});
        rig.Press(Qt::RightButton, {490, 370});
        b.FlipSelected();
        rig.Drop();
        // The drop may leave the piece in hand, so it is put back; the next pass has to begin with
        // nothing selected.
        if (b.Selected >= 0) rig.PutBack();
        QCOMPARE(b.Selected, -1);
        b.NextFigure();
    }
    QVERIFY(Errors.Messages.isEmpty());
}

PLATFORM_TEST_MAIN(TstTangram)
#include "tst_tangram.moc"
