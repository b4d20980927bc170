// Tangram's window with its real panel: the intro starts the game and writes
// the counter, the tabs and pills drive the board, solving plays the
// congratulation once per solve.
#include "../tangram/BoardRig.h"
#include "Puzzle.h"
#include "TFrmMain.h"
#include "TPanel.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// Positions are in the movie's stage coordinates, not widget pixels; Click converts them through
// WidgetPoint.
const QPointF Prev(160, 375), Next(862, 375), Solve(263, 646), Reset(411, 646), Flip(560, 646);

// The same corners, in the same order, around the pivot.
bool SameCorners(const TPiece& a, const TPiece& b) {
    // Corners are compared as offsets from each piece's own pivot, so position drops out and turn
    // and flip remain: a corner (130, 90) around pivot (100, 100) matches (230, 190) around (200,
    // 200), both being (30, -10). Index i is held against index i, so the same outline with its
    // corners listed from another start does not match.
    if (a.PointCount != b.PointCount) return false;
    for (int i = 0; i < a.PointCount; ++i)
        if (a.ScreenPoints[i].X - a.ScreenPivot.X != b.ScreenPoints[i].X - b.ScreenPivot.X ||
            a.ScreenPoints[i].Y - a.ScreenPivot.Y != b.ScreenPoints[i].Y - b.ScreenPivot.Y)
            return false;
    return true;
}

} // namespace

// Each slot gets a new form from init and drives it as a player would, by clicks on the movie and
// presses on the board. The movie's own clock is stopped, so time passes only through StepFrames;
// 69 frames bring the intro to its end, which is why nearly every slot starts with them.
class TstTangramProgram : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Hooks outlive a form, and screenChangeKeepsTheGame replaces ScreenSize, so the defaults
        // come back before the next form is built.
        TSystem::RestoreDefaults();
        // The empty hook keeps the program from moving the real pointer while the slots send their
        // own mouse events.
        TSystem::Hooks().SetCursorPos = [](int, int) {};
        Errors.Install();
        Errors.Clear();
        Form = TForm::Create<tangram::TFrmMain>();
        // With the clock running, frames would also advance in real time and the exact frame
        // counts below would vary from run to run.
        Form->Swf->SetClockRunning(false);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
        // The slots dereference Board without asking; a failure here makes Qt Test skip the slot.
        QVERIFY(Form->Board);
    }
    void cleanup() { delete Form; }

    void introStartsTheGameAndWritesTheCounter() {
        QSignalSpy commands(Form->Swf, &TShockwaveFlash::FSCommand);
        // Both sides of the boundary are checked: nothing is sent after 68 frames, and frame 69
        // sends exactly one command.
        Form->Swf->StepFrames(68);
        QVERIFY(commands.isEmpty());
        Form->Swf->StepFrames(1);
        QCOMPARE(commands.size(), 1);
        QCOMPARE(Form->Swf->FieldText("lblFigur"), Counter(1));
        QVERIFY(Form->Panel1->isVisible());
        QVERIFY(Errors.Messages.isEmpty());
    }

    void tabsWrapAndPillsLeaveTheCounter() {
        Form->Swf->StepFrames(69);
        // The game opens on index 0, so one step back wraps to FigureCount - 1. The counter shows
        // index + 1, hence its two numbers are equal there.
        Click(Prev);
        QCOMPARE(Form->Swf->FieldText("lblFigur"), Counter(Form->Board->FigureCount));
        QCOMPARE(Form->Board->FigureIndex, Form->Board->FigureCount - 1);
        Click(Next);
        QCOMPARE(Form->Swf->FieldText("lblFigur"), Counter(1));
        // Showing the solution moves the pieces left of the tray but counts none of them as
        // placed.
        Click(Solve);
        QCOMPARE(Form->Board->PlacedCount, 0);
        for (const TPiece& p : Form->Board->Pieces)
            QVERIFY(p.ScreenPivot.X < Form->Board->TrayLeft);
        Click(Reset);
        for (const TPiece& p : Form->Board->Pieces)
            QVERIFY(p.ScreenPivot.X >= Form->Board->TrayLeft);
        Click(Flip);
        QCOMPARE(Form->Swf->FieldText("lblFigur"), Counter(1));
        QVERIFY(Errors.Messages.isEmpty());
    }

    void solvingPlaysTheCongratulationOnce() {
        Form->Swf->StepFrames(69);
        TTangram* board = Form->Board;
        for (int i = 0; i < board->PieceCount; ++i)
            DropOnItsPart(i);
        QCOMPARE(board->PlacedCount, board->PieceCount);
        QVERIFY(Form->Swf->IsPlaying("tebrik_mc"));
        // Five frames take the clip away from its start, so that a restart would show in the frame
        // number.
        Form->Swf->StepFrames(5);
        const int frame = Form->Swf->CurrentFrame("tebrik_mc");
        // A second call while the clip plays must not rewind it: one step later the clip stands at
        // frame + 1.
        Form->Congratulate();
        Form->Swf->StepFrames(1);
        QCOMPARE(Form->Swf->CurrentFrame("tebrik_mc"), frame + 1);
        Form->Swf->StepFrames(30);
        QVERIFY(!Form->Swf->IsPlaying("tebrik_mc"));
        QVERIFY(Errors.Messages.isEmpty());
    }

    void keysFlipAndToggleTheOutline() {
        Form->Swf->StepFrames(69);
        TTangram* board = Form->Board;
        QTest::keyClick(Form, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(board->OutlineStyle, uint8_t(1));
        QTest::keyClick(Form, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(board->OutlineStyle, uint8_t(0));
        // The piece has to be picked up first, since the keys act on the carried piece.
        Press(Qt::LeftButton, TBoardRig::Inside(board->Pieces[5]));
        // A copy, because the keys change the piece in place and a reference would compare it with
        // itself.
        const TPiece before = board->Pieces[5];
        QTest::keyClick(Form, Qt::Key_T);
        QVERIFY(!SameCorners(before, board->Pieces[5]));
        // Shift+F takes back what T did, down to the order of the corners.
        QTest::keyClick(Form, Qt::Key_F, Qt::ShiftModifier);
        QVERIFY(SameCorners(before, board->Pieces[5]));
    }

    // A projector plugged in: the figure, the placed pieces and the carried one keep their grid
    // places on the larger board; the carried piece can still be dropped on its part.
    void screenChangeKeepsTheGame() {
        Form->Swf->StepFrames(69);
        TTangram* board = Form->Board;
        // Piece 0 is placed, piece 1 carried and piece 2 left in the tray, so each state is
        // covered by the one resize.
        DropOnItsPart(0);
        Press(Qt::LeftButton, TBoardRig::Inside(board->Pieces[1]));
        QCOMPARE(board->Selected, 1);
        const int unit = board->GridUnit;
        // Turns pixels into grid units, so places can be compared across board sizes. Tray pieces
        // also lose the tray's own offset: X 700 at Scale 20 with Origin.X 600 gives 35 - 30 = 5,
        // and X 1050 at Scale 30 with Origin.X 900 gives 5 again.
        auto grid = [&](const TPiece& p, bool inTray) {
            QList<QPoint> out;
            for (int k = 0; k < p.PointCount; ++k)
                out << QPoint(p.ScreenPoints[k].X / p.Scale - (inTray ? p.Origin.X / p.Scale : 0),
                              p.ScreenPoints[k].Y / p.Scale);
            return out;
        };
        const auto placed = grid(board->Pieces[0], false), carried = grid(board->Pieces[1], true);
        const auto part = grid(board->Targets[0], false), home = grid(board->HomePieces[2], true);
        const int figure = board->FigureIndex;
        TSystem::Hooks().ScreenSize = [] { return QSize(2560, 1440); };
        Form->ScreenChanged();
        QCOMPARE(board->geometry(), QRect(0, 0, 1200, 900));
        // The unit must really have grown, or the grid comparisons below would prove nothing.
        QVERIFY(board->GridUnit > unit);
        QCOMPARE(board->FigureIndex, figure);
        QCOMPARE(board->Selected, 1);
        QCOMPARE(grid(board->Pieces[0], false), placed);
        QCOMPARE(grid(board->Targets[0], false), part);
        QCOMPARE(grid(board->Pieces[1], true), carried);
        QCOMPARE(grid(board->HomePieces[2], true), home);
        QCOMPARE(grid(board->Pieces[2], true), home);
        // the carried piece goes on as before: it still drops on its part
        const TPiece& target = board->Targets[1];
        // DropOnItsPart cannot be used here: it begins with the press that picks a piece up, and
        // this one is already carried.
        for (int n = 0; n < 16 && !SameCorners(board->Pieces[1], target); ++n) {
            if (n == 8) QTest::keyClick(Form, Qt::Key_F);
            Press(Qt::RightButton, board->Pieces[1].ScreenPivot);
        }
        QTest::mouseMove(board, QPoint(target.ScreenPivot.X, target.ScreenPivot.Y));
        Press(Qt::LeftButton, target.ScreenPivot);
        QCOMPARE(board->Selected, -1);
        QCOMPARE(board->PlacedCount, 2);
        QVERIFY(Errors.Messages.isEmpty());
    }

    // The shared settings of a classroom kiosk: no exit control, the music off.
    void kioskSettings() {
        // The form from init was built with other settings; the kiosk's must be current before a
        // new one is created.
        delete Form;
        TSettings s;
        s.Music = s.ShowExit = false;
        TSettings::SetCurrent(s);
        Form = TForm::Create<tangram::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        Form->Swf->StepFrames(69);
        // Put back ahead of the checks, because a failed check leaves the slot at once and cleanup
        // does not reset the settings.
        TSettings::SetCurrent(TSettings());
        QVERIFY(!Form->Swf->IsVisible("btnExit"));
        QVERIFY(Form->Swf->IsVisible("btnHelp"));
        QCOMPARE(Form->Swf->CurrentFrame("music_mc"), 2);
        QVERIFY(Errors.Messages.isEmpty());
    }

private:
    QString Counter(int n) const { return QString("%1 / %2").arg(n).arg(Form->Board->FigureCount); }

    void Click(QPointF stage) {
        QTest::mouseClick(Form->Swf, Qt::LeftButton, {}, Form->Swf->WidgetPoint(stage));
    }
    void Press(Qt::MouseButton button, TPoint p) {
        QTest::mouseClick(Form->Board, button, {}, QPoint(p.X, p.Y));
    }

    // Picks piece i up, turns and flips it until it lies as its part does,
    // carries it onto the part and drops it there.
    void DropOnItsPart(int i) {
        TTangram* board = Form->Board;
        const TPiece& part = board->Targets[i];
        Press(Qt::LeftButton, TBoardRig::Inside(board->Pieces[i]));
        QCOMPARE(board->Selected, i);
        // The match is tested before each press, so a piece that already lies right is not turned.
        // Otherwise up to eight right presses turn it, F flips it at n == 8, and up to eight more
        // try the other side.
        for (int n = 0; n < 16 && !SameCorners(board->Pieces[i], part); ++n) {
            if (n == 8) QTest::keyClick(Form, Qt::Key_F);
            Press(Qt::RightButton, board->Pieces[i].ScreenPivot);
        }
        // Tells a match from a loop that merely ran out of its 16 tries.
        QVERIFY(SameCorners(board->Pieces[i], part));
        QTest::mouseMove(board, QPoint(part.ScreenPivot.X, part.ScreenPivot.Y));
        Press(Qt::LeftButton, part.ScreenPivot);
        QCOMPARE(board->Selected, -1);
    }

    // Turns null when the form is destroyed, so the delete in cleanup does nothing if no form is
    // left.
    QPointer<tangram::TFrmMain> Form;
    TErrorRecorder Errors;
};

PLATFORM_TEST_MAIN(TstTangramProgram)
#include "tst_tangram_program.moc"
