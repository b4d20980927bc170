#include "BoardRig.h"
#include "FitScene.h"
#include "TForgivingDrop.h"
#include "THint.h"
#include "TPieceGlide.h"
#include "TPlacement.h"
#include "TestMain.h"

#include <QApplication>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

// The help a child gets beyond the fit test: the forgiving drop, the hint,
// turning both ways with the wheel and the turn control, and touch.
class TstPlay : public QObject {
    Q_OBJECT
private slots:
    void forgivingDropOneUnitOff_data();
    void forgivingDropOneUnitOff();
    void forgivingDropStillRefuses_data();
    void forgivingDropStillRefuses();
    void forgivingDropPrefersTheNearest_data();
    void forgivingDropPrefersTheNearest();
    void hintPlacesOnePieceAnimated();
    void resizeLandsAGlideFirst();
    void glideTurnsTheShortWayAndLandsExactly_data();
    void glideTurnsTheShortWayAndLandsExactly();
    void hintSendsMisplacedPiecesHome();
    void hintSolvesFromReachableStates_data();
    void hintSolvesFromReachableStates();
    void hintSolvesEveryFigureFromTheTray();
    void wheelTurns_data();
    void wheelTurns();
    void turnControl();
    void touchSequences_data();
    void touchSequences();
    void touchpadTouchesAreLeftToTheMouse();

private:
    static QPointingDevice* TouchScreen();
};

namespace {

// Corners relative to the pivot, which is what a turn changes.
QList<TPoint> Shape(const TPiece& p) {
    QList<TPoint> s;
    for (int i = 0; i < p.PointCount; ++i)
        s << TPoint{p.Points[i].X - p.Pivot.X, p.Points[i].Y - p.Pivot.Y};
    return s;
}

TPiece Turned(TPiece p, int clockwise) {
    for (int k = 0; k < ((clockwise % 8) + 8) % 8; ++k)
        RotateStep(p);
    return p;
}

// A place near P (grid units around its pivot, any turn) where the fit test
// accepts piece i and it lies on no part.
bool FindFit(const TTangram& b, int i, TPiece& p) {
    for (int turn = 0; turn < 8; ++turn, RotateStep(p))
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                TPiece q = p;
                MoveBy(q, {dx, dy});
                if (TPlacement::PartUnder(q, b.Targets) < 0 && b.FitTest().Fits(q, i)) {
                    p = q;
                    return true;
                }
            }
    return false;
}

// Puts piece i down as a drop the fit test accepted would leave it.
void Lay(TTangram& b, int i, const TPiece& p) {
    const bool shown = b.Pieces[i].Shown;
    AssignPiece(b.Pieces[i], p);
    b.Pieces[i].Shown = shown;
    ++b.PlacedCount;
}

} // namespace

void TstPlay::forgivingDropOneUnitOff_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<TPoint>("offset");
    const char* names[] = {"up",       "right",      "down",      "left",
                           "up right", "down right", "down left", "up left"};
    for (int piece : {0, 3, 5, 6})
        for (int d = 0; d < 8; ++d)
            QTest::addRow("piece %d %s", piece, names[d])
                << piece
                << TPoint{-TForgivingDrop::Neighbours[d].X, -TForgivingDrop::Neighbours[d].Y};
}

// Off by one unit the drop is refused by the fit test, lands exactly on the
// part when forgiving, and beeps with the piece in hand when exact.
void TstPlay::forgivingDropOneUnitOff() {
    QFETCH(int, piece);
    QFETCH(TPoint, offset);
    for (bool forgiving : {true, false}) {
        TBoardRig rig("fix_figures", 500, 375, forgiving);
        TTangram& b = *rig.Board;
        rig.Carry(piece, offset);
        QVERIFY(!b.CanDrop());
        rig.Drop();
        if (forgiving) {
            QCOMPARE(b.Selected, -1);
            QCOMPARE(b.PlacedCount, 1);
            QCOMPARE(rig.Beeps, 0);
            QVERIFY(TPlacement::PartUnder(b.Pieces[piece], b.Targets) >= 0);
            QCOMPARE(b.Pieces[piece].ScreenPivot, rig.PartPivot(piece));
        } else {
            QCOMPARE(b.Selected, piece);
            QCOMPARE(rig.Beeps, 1);
        }
    }
}

void TstPlay::forgivingDropStillRefuses_data() {
    QTest::addColumn<int>("placed"); // a piece put on its part first, or -1
    QTest::addColumn<int>("piece");
    QTest::addColumn<TPoint>("offset");
    QTest::newRow("two units off") << -1 << 6 << TPoint{2, 0};
    QTest::newRow("one unit off, turned") << -1 << 0 << TPoint{1, 0};
    // The two small triangles make one square: the first, turned half
    // round, covers the part the second would snap onto.
    QTest::newRow("onto a covered part") << 1 << 2 << TPoint{0, 1};
    QTest::newRow("large onto a covered part") << 3 << 4 << TPoint{-1, 0};
}

void TstPlay::forgivingDropStillRefuses() {
    QFETCH(int, placed);
    QFETCH(int, piece);
    QFETCH(TPoint, offset);
    TBoardRig rig("fix_figures", 500, 375, true);
    TTangram& b = *rig.Board;
    if (placed >= 0) {
        rig.Carry(placed);
        b.TurnSelected(4);
        rig.Drop();
        QCOMPARE(b.PlacedCount, 1);
    }
    rig.Carry(piece, offset);
    if (QTest::currentDataTag() == QByteArray("one unit off, turned"))
        rig.Press(Qt::RightButton, b.Pieces[piece].ScreenPivot);
    const TPiece before = b.Pieces[piece];
    rig.Drop();
    QCOMPARE(b.Selected, piece);
    QCOMPARE(rig.Beeps, 1);
    QCOMPARE(b.Pieces[piece].ScreenPivot, before.ScreenPivot);
}

void TstPlay::forgivingDropPrefersTheNearest_data() {
    QTest::addColumn<int>("pointer"); // pixels right of the pivot
    QTest::addColumn<int>("want");    // units to move right
    QTest::newRow("pointer to the left") << -3 << -1;
    QTest::newRow("pointer to the right") << 3 << 1;
    QTest::newRow("pointer halfway: the first neighbour") << 0 << 1;
}

// The square between two parts it fits, each one unit away: the pointer's
// side decides, a pointer halfway gives the first in the fixed order.
void TstPlay::forgivingDropPrefersTheNearest() {
    QFETCH(int, pointer);
    QFETCH(int, want);
    TFitScene scene(FitFigures::Plain);
    TPiece twin = scene.Targets.back(); // the square's part
    MoveBy(twin, {2, 0});
    scene.Targets.push_back(twin);
    scene.Pieces[6] = scene.OnOwnPart(6, {1, 0});
    const TPoint at = scene.Pieces[6].ScreenPivot;
    const auto offset = TForgivingDrop::Find(scene.Fit(), 6, {at.X + pointer, at.Y});
    QVERIFY(offset);
    QCOMPARE(*offset, (TPoint{want, 0}));
}

void TstPlay::hintPlacesOnePieceAnimated() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    rig.PickUp(5); // carried: goes home first
    QVERIFY(b.Hint());
    QCOMPARE(b.Selected, -1);
    QVERIFY(b.Gliding());
    QCOMPARE(b.PlacedCount, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!b.Gliding(), 2000); // on its own, in about half a second
    QCOMPARE(b.PlacedCount, 1);
    QCOMPARE(THint::MisplacedCount(b.FitTest()), 0);
    QCOMPARE(b.Pieces[0].ScreenPivot, rig.PartPivot(0)); // the first tray piece that fits
    QVERIFY(TPlacement::SameCorners(b.Pieces[0], b.Targets[0]));
}

// A screen change in the middle of a hint: the piece lands on its part at once, and lies on it
// on the board of the new size.
void TstPlay::resizeLandsAGlideFirst() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    QVERIFY(b.Hint());
    QVERIFY(b.Gliding());
    const int unit = b.GridUnit;
    rig.Panel.resize(900, 675);
    b.setGeometry(0, 0, 900, 675);
    b.Resized();
    QVERIFY(!b.Gliding());
    QVERIFY(b.GridUnit > unit);
    QCOMPARE(b.PlacedCount, 1);
    QCOMPARE(b.Pieces[0].ScreenPivot, b.Targets[0].ScreenPivot);
    QVERIFY(TPlacement::SameCorners(b.Pieces[0], b.Targets[0]));
}

void TstPlay::glideTurnsTheShortWayAndLandsExactly_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("turns"); // clockwise eighths from the tray's orientation
    QTest::addColumn<bool>("flip");
    QTest::addColumn<double>("halfwayDegrees"); // the turn shown halfway
    QTest::newRow("square, none") << 6 << 0 << false << 0.0;
    QTest::newRow("large triangle, one clockwise") << 3 << 1 << false << 22.5;
    QTest::newRow("large triangle, seven: one back") << 3 << 7 << false << -22.5;
    QTest::newRow("medium triangle, half round") << 0 << 4 << false << 90.0;
    QTest::newRow("parallelogram, flipped") << 5 << 0 << true << 0.0;
    QTest::newRow("parallelogram, three and flipped") << 5 << 3 << true << 67.5;
}

// The glide starts on the piece as it lies and ends exactly on where it goes;
// between, the piece keeps its shape (only a flip narrows it, and the grid's
// approximation of a turn is made up on the way) and turns the short way round.
void TstPlay::glideTurnsTheShortWayAndLandsExactly() {
    QFETCH(int, piece);
    QFETCH(int, turns);
    QFETCH(bool, flip);
    QFETCH(double, halfwayDegrees);
    TBoardRig rig;
    const TPiece from = rig.Board->HomePieces[piece];
    TPiece to = Turned(from, turns);
    if (flip) Mirror(to);
    MoveBy(to, {-20, 5});
    const TPieceGlide glide(from, to);
    for (auto [t, p] : {std::pair{0.0, &from}, {1.0, &to}}) {
        const QPolygonF at = glide.At(t);
        QCOMPARE(at.size(), p->PointCount);
        for (int i = 0; i < p->PointCount; ++i)
            QCOMPARE(at[i], QPointF(p->ScreenPoints[i].X, p->ScreenPoints[i].Y));
    }
    const QPolygonF half = glide.At(0.5);
    const QPointF pivot((from.ScreenPivot.X + to.ScreenPivot.X) / 2.0,
                        (from.ScreenPivot.Y + to.ScreenPivot.Y) / 2.0);
    const QPointF c0(from.ScreenPoints[0].X - from.ScreenPivot.X,
                     from.ScreenPoints[0].Y - from.ScreenPivot.Y);
    const QPointF h0 = half[0] - pivot;
    const double slack = 0.6 * from.Scale;
    if (!flip) {
        QVERIFY(qAbs(std::hypot(h0.x(), h0.y()) - std::hypot(c0.x(), c0.y())) < slack);
        const double turned =
            qRadiansToDegrees(std::atan2(h0.y(), h0.x()) - std::atan2(c0.y(), c0.x()));
        QVERIFY2(qAbs(std::remainder(turned - halfwayDegrees, 360.0)) < 6,
                 qPrintable(QString::number(turned)));
    } else {
        for (const QPointF& p : half) // halfway a flip is near a line through the pivot
            QVERIFY(qAbs(p.x() - pivot.x()) < slack);
    }
}

void TstPlay::hintSendsMisplacedPiecesHome() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    // A small triangle near a large triangle's part: accepted by the fit
    // test, not in place.
    TPiece p = b.HomePieces[1];
    const TPoint large = b.Targets[3].ScreenPivot;
    MoveTo(p, {(large.X - p.Origin.X) / p.Scale, (large.Y - p.Origin.Y) / p.Scale});
    QVERIFY(FindFit(b, 1, p));
    Lay(b, 1, p);
    QCOMPARE(THint::MisplacedCount(b.FitTest()), 1);
    int presses = 0;
    while (rig.Solved == 0 && presses < 20) {
        QVERIFY(b.Hint());
        b.FinishGlide();
        ++presses;
    }
    QCOMPARE(rig.Solved, 1);
    QVERIFY(presses <= 7 + 1);
}

void TstPlay::hintSolvesFromReachableStates_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<quint32>("seed");
    for (int f : {0, 9, 23, 41, 56, 77, 98, 110, 129})
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("figure %d, state %u", f + 1, seed) << f << seed;
}

// States a child can reach: pieces dropped wherever the fit test accepted
// them, some on their parts, some not.
void TstPlay::hintSolvesFromReachableStates() {
    QFETCH(int, figure);
    QFETCH(quint32, seed);
    TBoardRig rig(TTangram::DefaultFigures);
    TTangram& b = *rig.Board;
    b.FigureIndex = figure;
    b.SetupFigure();
    QRandomGenerator random(seed);
    const int columns = b.TrayLeft / b.GridUnit, rows = b.height() / b.GridUnit;
    for (int tries = 0; tries < 400 && b.PlacedCount < 6; ++tries) {
        const int i = random.bounded(7);
        if (b.Pieces[i].ScreenPivot.X < b.TrayLeft) continue;
        TPiece p = Turned(b.HomePieces[i], random.bounded(8));
        if (random.bounded(2)) Mirror(p);
        if (random.bounded(3) == 0)
            if (const auto on = TPlacement::OntoPart(b.HomePieces[i], b.Targets[random.bounded(7)]))
                p = *on;
        if (TPlacement::PartUnder(p, b.Targets) < 0)
            MoveTo(p, {random.bounded(columns) - p.Origin.X / p.Scale,
                       random.bounded(rows) - p.Origin.Y / p.Scale});
        if (b.FitTest().Fits(p, i)) Lay(b, i, p);
    }
    const int misplaced = THint::MisplacedCount(b.FitTest());
    const int placedBefore = b.PlacedCount;
    int presses = 0;
    while (rig.Solved == 0 && presses < 30) {
        const THintMove move = THint::Next(b.FitTest(), b.HomePieces);
        QVERIFY2(move.Kind != THintMove::None, "stuck");
        if (move.Kind == THintMove::Place) QVERIFY(b.FitTest().Fits(move.To, move.Piece));
        QVERIFY(b.Hint());
        b.FinishGlide();
        ++presses;
    }
    QCOMPARE(rig.Solved, 1);
    QVERIFY2(presses <= 7 + misplaced,
             qPrintable(QStringLiteral("%1 presses, %2 misplaced, %3 placed before")
                            .arg(presses)
                            .arg(misplaced)
                            .arg(placedBefore)));
}

// Seven presses on a board just set up solve every figure of the book.
void TstPlay::hintSolvesEveryFigureFromTheTray() {
    TBoardRig rig(TTangram::DefaultFigures);
    TTangram& b = *rig.Board;
    for (int f = 0; f < b.FigureCount; ++f) {
        b.FigureIndex = f;
        b.SetupFigure();
        rig.Solved = 0;
        int presses = 0;
        while (rig.Solved == 0 && presses < 7 && b.Hint()) {
            b.FinishGlide();
            ++presses;
        }
        QVERIFY2(rig.Solved == 1, qPrintable(QStringLiteral("figure %1").arg(f + 1)));
        QCOMPARE(presses, int(b.Targets.size()));
    }
}

void TstPlay::wheelTurns_data() {
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("clockwise"); // steps, net
    QTest::newRow("one notch up") << QList<int>{120} << -1;
    QTest::newRow("one notch down") << QList<int>{-120} << 1;
    QTest::newRow("two notches up at once") << QList<int>{240} << -2;
    QTest::newRow("half notches add up") << QList<int>{60, 60} << -1;
    QTest::newRow("fine steps, then back") << QList<int>{40, 40, 40, -120} << 0;
    QTest::newRow("a part notch turns nothing") << QList<int>{100} << 0;
    QTest::newRow("down then up") << QList<int>{-120, -120, 120} << 1;
}

void TstPlay::wheelTurns() {
    QFETCH(QList<int>, deltas);
    QFETCH(int, clockwise);
    TBoardRig rig;
    TTangram& b = *rig.Board;
    const TPiece home = b.Pieces[0];
    // Without a carried piece the wheel turns nothing.
    for (int d : deltas) {
        QWheelEvent e(QPointF(100, 100), b.mapToGlobal(QPointF(100, 100)), {}, {0, d}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&b, &e);
    }
    QCOMPARE(Shape(b.Pieces[0]), Shape(home));
    rig.PickUp(0);
    for (int d : deltas) {
        QWheelEvent e(QPointF(100, 100), b.mapToGlobal(QPointF(100, 100)), {}, {0, d}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&b, &e);
    }
    QCOMPARE(Shape(b.Pieces[0]), Shape(Turned(home, clockwise)));
    QCOMPARE(b.Pieces[0].ScreenPivot, home.ScreenPivot);
}

void TstPlay::turnControl() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    QVERIFY(!b.TurnSelected()); // nothing picked up yet
    rig.PickUp(6);
    QVERIFY(b.TurnSelected());
    QCOMPARE(Shape(b.Pieces[6]), Shape(Turned(b.HomePieces[6], 1)));
    rig.PutBack();             // home again, in the tray
    QVERIFY(b.TurnSelected()); // the last piece picked up, still in the tray
    QCOMPARE(Shape(b.Pieces[6]), Shape(Turned(b.HomePieces[6], 1)));
    QCOMPARE(b.Selected, -1);
    QVERIFY(b.TurnSelected(-1)); // and back
    QCOMPARE(Shape(b.Pieces[6]), Shape(b.HomePieces[6]));
    rig.Carry(6);
    rig.Drop();
    QCOMPARE(b.PlacedCount, 1);
    QVERIFY(!b.TurnSelected()); // placed in the figure: stays as laid
}

QPointingDevice* TstPlay::TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void TstPlay::touchSequences_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("turns");
    // p: finger down on the square, m: move it onto its part, M: a move of
    // a few pixels, u: lift, t: down on the square where it lies now.
    QTest::newRow("tap picks up") << "pu" << 6 << 0 << 0;
    QTest::newRow("tap, then tap on it turns") << "putu" << 6 << 0 << 1;
    QTest::newRow("two taps on it turn twice") << "pututu" << 6 << 0 << 2;
    QTest::newRow("drag onto the part drops") << "pmu" << -1 << 1 << 0;
    QTest::newRow("tap, then drag drops") << "putmu" << -1 << 1 << 0;
    QTest::newRow("a shaking finger is a tap") << "pMu" << 6 << 0 << 0;
}

void TstPlay::touchSequences() {
    QFETCH(QString, script);
    QFETCH(int, selected);
    QFETCH(int, placed);
    QFETCH(int, turns);
    TBoardRig rig;
    TTangram& b = *rig.Board;
    // The square's part wants no turn (its row's rotation is 0).
    QCOMPARE((8 - rig.Place(6).Rotation % 8) % 8, 0);
    QPoint at;
    const QPoint grab = TBoardRig::At(TBoardRig::Inside(b.Pieces[6]));
    const QPoint offset = grab - TBoardRig::At(b.Pieces[6].ScreenPivot);
    for (QChar c : script) {
        switch (c.unicode()) {
        case 'p':
            at = grab;
            QTest::touchEvent(&b, TouchScreen()).press(0, at, &b);
            break;
        case 't':
            at = TBoardRig::At(TBoardRig::Inside(b.Pieces[6]));
            QTest::touchEvent(&b, TouchScreen()).press(0, at, &b);
            break;
        case 'm':
            at = TBoardRig::At(rig.PartPivot(6)) + offset + QPoint(2, -3);
            QTest::touchEvent(&b, TouchScreen()).move(0, at - QPoint(40, 40), &b);
            QTest::touchEvent(&b, TouchScreen()).move(0, at, &b);
            break;
        case 'M':
            at += QPoint(3, -2);
            QTest::touchEvent(&b, TouchScreen()).move(0, at, &b);
            break;
        case 'u':
            QTest::touchEvent(&b, TouchScreen()).release(0, at, &b);
            break;
        }
    }
    QCOMPARE(b.Selected, selected);
    QCOMPARE(b.PlacedCount, placed);
    if (selected >= 0) QCOMPARE(Shape(b.Pieces[6]), Shape(Turned(b.HomePieces[6], turns)));
    QCOMPARE(rig.Beeps, 0);
    QVERIFY(rig.CursorMoves.isEmpty()); // a finger is not a pointer to move
}

// A touchpad's fingers move the pointer: the board leaves them to become mouse
// events, and the mouse's pick-up (which puts the pointer on the pivot) runs.
void TstPlay::touchpadTouchesAreLeftToTheMouse() {
    TBoardRig rig;
    TTangram& b = *rig.Board;
    static QPointingDevice* pad = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    const QPoint at = TBoardRig::At(TBoardRig::Inside(b.Pieces[6]));
    QTest::touchEvent(&b, pad).press(0, at, &b);
    QTest::touchEvent(&b, pad).release(0, at, &b);
    QCOMPARE(b.Selected, 6);
    QCOMPARE(rig.CursorMoves.size(), 1);
}

PLATFORM_TEST_MAIN(TstPlay)
#include "tst_play.moc"
