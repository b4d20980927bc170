/*
 * Sends the main window numbered commands, keys and mouse presses, and compares the resulting
 * board, the calls to the panel movie and the errors shown. Each test opens its own window. The
 * movie is not stepped here, so the panel stays hidden until a test sends command 20 itself. The
 * recording subclass sorts the outgoing calls into lists and passes them on. With SCREEN_ONLY
 * defined only the geometry test is built, with the sizes for a larger screen.
 */
#include "BoardRig.h"
#include "TFrmMain.h"
#include "TPanel.h"
#include "TShockwaveFlash.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// Tangram's window over a figures resource of the test's choosing, noting
// what it tells its panel movie: the counter and the congratulation apart
// from the name field and its star.
class TRecordingFrmMain : public tangram::TFrmMain {
public:
    explicit TRecordingFrmMain(const QString& figures) : TFrmMain(figures, nullptr) {}
    // Counter writes in the order they came. A repeated write adds another entry, so comparing the
    // whole list also catches writes that should not happen.
    QStringList Variables;
    QStringList Clips;
    // Takes every other variable and clip, such as the name field and the star, to keep them out
    // of the exact comparisons of the two lists above.
    QStringList Names;

protected:
    void SetPanelVariable(const QString& name, const QString& value) override {
        (name == FigureVariable ? Variables : Names) << name + " = " + value;
        TFrmMain::SetPanelVariable(name, value);
    }
    void PlayPanelClip(const QString& target) override {
        (target == CongratulationClip ? Clips : Names) << target;
        TFrmMain::PlayPanelClip(target);
    }
};

#ifndef SCREEN_ONLY
QString Counter(int figure, int count) {
    // Builds an entry as SetPanelVariable records it. The figure counts from 1 here while
    // FigureIndex counts from 0, so index 129 is written as 130 / 130.
    return QStringLiteral("_root.lblFigur.text = %1 / %2").arg(figure).arg(count);
}

// Puts the screen corners of all pieces into one list, so a single comparison notices any piece
// that moved, turned or flipped. Only the first PointCount corners of a piece are in use: three
// for a triangle, four for the others.
QList<TPoint> PiecePlaces(const TTangram& b) {
    QList<TPoint> places;
    for (const TPiece& p : b.Pieces)
        for (int i = 0; i < p.PointCount; ++i)
            places << p.ScreenPoints[i];
    return places;
}
#endif

} // namespace

class TstFrmMain : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TSystem::RestoreDefaults();
        TSystem::Hooks().SetCursorPos = [](int, int) {};
        // The recorder is a member and Qt Test runs all tests on one object, so messages left from
        // one test would count in the next.
        Errors.Install();
        Errors.Clear();
    }
    void boardIsMadeLastOnTheHiddenScaledPanel();
#ifndef SCREEN_ONLY
    void commands_data();
    void commands();
    void startTwiceOnlyRewritesTheCounter();
    void boardCommands();
    void keys_data();
    void keys();
    void outlineToggleTwiceGoesBack();
    void keysReachTheFocusedControl();
    void solvingPlaysTheCongratulation();
    void exitReleasesTheBoard();
    void failedBoard_data();
    void failedBoard();
#endif

private:
    std::unique_ptr<TRecordingFrmMain> Open(const QString& figures = "fix_130");
    TErrorRecorder Errors;
};

// Leaves the window as it is before the start command. A test that needs to click on the board
// must send 20 first, as a hidden panel gets no mouse input.
std::unique_ptr<TRecordingFrmMain> TstFrmMain::Open(const QString& figures) {
    std::unique_ptr<TRecordingFrmMain> form(TForm::Create<TRecordingFrmMain>(figures));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    return form;
}

void TstFrmMain::boardIsMadeLastOnTheHiddenScaledPanel() {
    auto form = Open();
    TTangram* b = form->Board;
    // Comes first because the lines below use the pointer; a failed QVERIFY returns from the test.
    QVERIFY(b);
    QVERIFY(Errors.Messages.isEmpty());
    QCOMPARE(b->parentWidget(), form->Panel1);
    QVERIFY(form->Panel1->isHidden());
    QCOMPARE(b->geometry(), QRect(QPoint(0, 0), form->Panel1->size()));
    QCOMPARE(b->FigureCount, 130);
    QCOMPARE(b->FigureIndex, 0);
    QVERIFY(b->OnSolved);
    QVERIFY(form->Variables.isEmpty()); // the counter waits for the start command
#ifdef SCREEN_ONLY
    QCOMPARE(form->Panel1->size(), QSize(640, 480));
    QCOMPARE(b->GridUnit, 10);
    // The numbers agree with scaling by 640 / 500 and cutting the fraction: 8 becomes 10.24 and
    // then 10, and 344 becomes 440.32 and then 440. The tray's edge is therefore not 43 grid units
    // here, as it is with 344 / 8.
    QCOMPARE(b->TrayLeft, 440);
#else
    QCOMPARE(form->Panel1->size(), QSize(500, 375));
    QCOMPARE(b->GridUnit, 8);
    QCOMPARE(b->TrayLeft, 344);
#endif
}

#ifndef SCREEN_ONLY

void TstFrmMain::commands_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("figure");
    // The counter entries expected from the whole run of commands; figure is the zero-based index
    // at its end.
    QTest::addColumn<QStringList>("written");
    QTest::newRow("20 starts at 1 / 130") << QStringList{"20"} << 0 << QStringList{Counter(1, 130)};
    // Stepping works and writes the counter even though 20 was never sent.
    QTest::newRow("22 steps on") << QStringList{"22", "22"} << 2
                                 << QStringList{Counter(2, 130), Counter(3, 130)};
    QTest::newRow("21 on figure 1 gives 130 / 130")
        << QStringList{"21"} << 129 << QStringList{Counter(130, 130)};
    QTest::newRow("22 on figure 130 gives 1 / 130")
        << QStringList{"21", "22"} << 0 << QStringList{Counter(130, 130), Counter(1, 130)};
    QTest::newRow("abc") << QStringList{"abc"} << 0 << QStringList{};
    QTest::newRow("empty") << QStringList{""} << 0 << QStringList{};
    QTest::newRow("99") << QStringList{"99"} << 0 << QStringList{};
    QTest::newRow("19 and 0") << QStringList{"19", "0"} << 0 << QStringList{};
    // Commands are matched exactly; the blank is not trimmed away.
    QTest::newRow("22 with a trailing blank") << QStringList{"22 "} << 0 << QStringList{};
    QTest::newRow("board commands keep the counter")
        << QStringList{"10", "11", "12"} << 0 << QStringList{};
}

void TstFrmMain::commands() {
    QFETCH(QStringList, commands);
    QFETCH(int, figure);
    QFETCH(QStringList, written);
    auto form = Open();
    for (const QString& c : commands)
        emit form->Swf->FSCommand(c, "ignored");
    QCOMPARE(form->Variables, written);
    QCOMPARE(form->Board->FigureIndex, figure);
    QVERIFY(form->Clips.isEmpty());
    QVERIFY(Errors.Messages.isEmpty());
}

void TstFrmMain::startTwiceOnlyRewritesTheCounter() {
    auto form = Open();
    TTangram& b = *form->Board;
    // Moves off figure 1 first, so that a start command that went back to the first figure would
    // be noticed.
    emit form->Swf->FSCommand("22", "");
    TBoardRig::Press(&b, Qt::LeftButton, {0, 0}); // nothing there; the panel is still hidden
    emit form->Swf->FSCommand("20", "");
    QVERIFY(form->Panel1->isVisible());
    QVERIFY(form->Swf2->isVisible());
    const QList<TPoint> before = PiecePlaces(b);
    TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[6]));
    QCOMPARE(b.Selected, 6);
    // Sent while piece 6 is carried: a second start must neither drop it nor send it home.
    emit form->Swf->FSCommand("20", "");
    // One entry from 22 and one from each 20.
    QCOMPARE(form->Variables, (QStringList{Counter(2, 130), Counter(2, 130), Counter(2, 130)}));
    QCOMPARE(b.FigureIndex, 1);
    QCOMPARE(b.Selected, 6);
    QVERIFY(b.Pieces[6].Carried);
    // The places were noted before the pick-up, so this also shows that picking a piece up does
    // not move it.
    QCOMPARE(PiecePlaces(b), before);
}

void TstFrmMain::boardCommands() {
    auto form = Open();
    TTangram& b = *form->Board;
    emit form->Swf->FSCommand("20", "");
    emit form->Swf->FSCommand("10", "");
    for (size_t i = 0; i < b.Pieces.size(); ++i)
        QCOMPARE(b.Pieces[i].ScreenPivot, b.Targets[i].ScreenPivot);
    // Pieces laid out by the solve command do not count as placed.
    QCOMPARE(b.PlacedCount, 0);
    emit form->Swf->FSCommand("11", "");
    for (size_t i = 0; i < b.Pieces.size(); ++i)
        QCOMPARE(b.Pieces[i].ScreenPivot, b.HomePieces[i].ScreenPivot);
    const QList<TPoint> home = PiecePlaces(b);
    emit form->Swf->FSCommand("12", ""); // nothing carried: nothing to flip
    QCOMPARE(PiecePlaces(b), home);
    TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[5]));
    // The copy is taken after the pick-up and flipped with Mirror, which gives the corners
    // expected from command 12. Piece 5 is the parallelogram, the one tan whose mirror image
    // cannot be reached by turning.
    TPiece want = b.Pieces[5];
    Mirror(want);
    emit form->Swf->FSCommand("12", "");
    QCOMPARE(b.Pieces[5].Points[0], want.Points[0]);
    QCOMPARE(b.Pieces[5].Points[2], want.Points[2]);
    // The single entry is from 20; solving, resetting and flipping leave the counter alone.
    QCOMPARE(form->Variables, QStringList{Counter(1, 130)});
}

void TstFrmMain::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("outline");
    QTest::addColumn<bool>("flips");
    // Plain ints, so that the combined values fit the int column; keys turns them back into
    // modifiers.
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    // The outline needs Ctrl and Shift together, and Alt on top does no harm. F and T flip with or
    // without the modifiers tried here.
    QTest::newRow("Ctrl+Shift+G") << int(Qt::Key_G) << (ctrl | shift) << 1 << false;
    QTest::newRow("Ctrl+Shift+Alt+G") << int(Qt::Key_G) << (ctrl | shift | alt) << 1 << false;
    QTest::newRow("G") << int(Qt::Key_G) << 0 << 0 << false;
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << ctrl << 0 << false;
    QTest::newRow("Shift+G") << int(Qt::Key_G) << shift << 0 << false;
    QTest::newRow("F") << int(Qt::Key_F) << 0 << 0 << true;
    QTest::newRow("T") << int(Qt::Key_T) << 0 << 0 << true;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << 0 << true;
    QTest::newRow("Shift+T") << int(Qt::Key_T) << shift << 0 << true;
    QTest::newRow("Ctrl+Shift+F") << int(Qt::Key_F) << (ctrl | shift) << 0 << true;
    QTest::newRow("keypad 6") << int(Qt::Key_6) << int(Qt::KeypadModifier) << 0 << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 0 << false;
    QTest::newRow("6") << int(Qt::Key_6) << 0 << 0 << false;
}

void TstFrmMain::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, outline);
    QFETCH(bool, flips);
    auto form = Open();
    TTangram& b = *form->Board;
    emit form->Swf->FSCommand("20", "");
    TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[5]));
    TPiece want = b.Pieces[5];
    // In the rows that do not flip, want stays the piece as picked up, so the loop at the end also
    // proves that nothing was flipped.
    if (flips) Mirror(want);
    QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(b.OutlineStyle), outline);
    // Points are the corners about the pivot, so the comparison does not depend on where the piece
    // is on the screen.
    for (int i = 0; i < want.PointCount; ++i)
        QCOMPARE(b.Pieces[5].Points[i], want.Points[i]);
}

void TstFrmMain::outlineToggleTwiceGoesBack() {
    auto form = Open();
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::keyClick(form->windowHandle(), Qt::Key_G, ctrlShift);
    QCOMPARE(form->Board->OutlineStyle, 1);
    QTest::keyClick(form->windowHandle(), Qt::Key_G, ctrlShift);
    QCOMPARE(form->Board->OutlineStyle, 0);
}

void TstFrmMain::keysReachTheFocusedControl() {
    auto form = Open();
    auto* edit = new QLineEdit(form->Panel1);
    // The edit lies on the panel, which is hidden until this command, and a hidden control cannot
    // take the focus.
    emit form->Swf->FSCommand("20", "");
    edit->show();
    edit->setFocus();
    // Focus arrives through the event loop, so the check is repeated until it holds.
    QTRY_VERIFY(edit->hasFocus());
    TTangram& b = *form->Board;
    TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[5]));
    const TPoint before = b.Pieces[5].Points[0];
    QTest::keyClick(form->windowHandle(), Qt::Key_F, Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("f"));
    // One key press did both: the window flipped the carried piece and the focused edit still got
    // its letter. It also means that the press on the board left the focus in the edit.
    QVERIFY(!(b.Pieces[5].Points[0] == before));
}

void TstFrmMain::solvingPlaysTheCongratulation() {
    auto form = Open("fix_figures");
    emit form->Swf->FSCommand("20", "");
    TTangram& b = *form->Board;
    // Carries the pieces without turning or flipping them, so it suits only a figure whose parts
    // all lie as the pieces do at home.
    auto solve = [&] {
        for (int i = 0; i < 7; ++i) {
            const TFigPiece& e = b.Figures[b.FigureIndex].Items[i];
            const TPoint to{e.X * b.GridUnit, e.Y * b.GridUnit};
            TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[i]));
            TBoardRig::Move(&b, to);
            TBoardRig::Press(&b, Qt::LeftButton, to);
            // Selected is -1 when no piece is carried. A failure here leaves only the lambda, not
            // the test, but it is still recorded.
            QCOMPARE(b.Selected, -1);
        }
    };
    solve();
    QCOMPARE(b.PlacedCount, 7);
    QCOMPARE(form->Clips, QStringList{"_root.tebrik_mc"});
    // Sends the pieces home, so the same figure can be solved again and must be congratulated
    // again.
    emit form->Swf->FSCommand("11", "");
    solve();
    QCOMPARE(form->Clips, (QStringList{"_root.tebrik_mc", "_root.tebrik_mc"}));
    QCOMPARE(form->Variables, QStringList{Counter(1, 9)});
}

void TstFrmMain::exitReleasesTheBoard() {
    // Held by a plain pointer, not through Open: command 31 makes the window delete itself, and a
    // unique_ptr would delete it a second time.
    auto* form = TForm::Create<TRecordingFrmMain>(QStringLiteral("fix_130"));
    form->show();
    // A QPointer becomes null when its object is deleted, so both can be tested after the window
    // is gone.
    QPointer<QWidget> window = form;
    QPointer<TTangram> board = form->Board;
    QVERIFY(board);
    emit form->Swf->FSCommand("31", "");
    // The window goes only once events are handled, hence the repeated check. The board is a child
    // of its panel and goes with it.
    QTRY_VERIFY(window.isNull());
    QVERIFY(board.isNull());
}

void TstFrmMain::failedBoard_data() {
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("message");
    // The rows fail at different steps: the figures resource is missing, the pieces resource is
    // missing, or the list ends too early. The last message holds the index asked for, so it
    // changes with the length of that fixture.
    QTest::newRow("figures missing") << "no_such_tan"
                                     << "Resource no_such_tan not found.";
    QTest::newRow("pieces missing") << "fix_nopieces"
                                    << "Resource no_such_pcs not found.";
    QTest::newRow("figures short") << "fix_short"
                                   << "List index out of bounds (12)";
}

// The error is shown once; the window runs on and whatever needs the board
// does nothing.
void TstFrmMain::failedBoard() {
    QFETCH(QString, figures);
    QFETCH(QString, message);
    auto form = Open(figures);
    QCOMPARE(Errors.Messages, QStringList{message});
    QVERIFY(!form->Board);
    // Besides the null pointer, no half-made board may be left behind as a child of the panel.
    QVERIFY(form->Panel1->findChildren<TTangram*>().isEmpty());
    // Steps come before the start command and 20 is sent twice, so the missing board is met both
    // with the panel hidden and with it shown.
    for (const char* c : {"10", "11", "12", "21", "22", "20", "20"})
        emit form->Swf->FSCommand(c, "");
    QVERIFY(form->Panel1->isVisible());
    QVERIFY(form->Swf2->isVisible());
    QTest::keyClick(form->windowHandle(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form->windowHandle(), Qt::Key_F);
    // Clicks where the board would lie; the press must go nowhere without raising an error.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Panel1->geometry().center());
    // Even 20 writes no counter when there is no board to count figures.
    QVERIFY(form->Variables.isEmpty());
    QVERIFY(form->Clips.isEmpty());
    // Still just the message from opening the window; none of the commands, keys or clicks added
    // another.
    QCOMPARE(Errors.Messages.size(), 1);
}

#endif

PLATFORM_TEST_MAIN(TstFrmMain)
#include "tst_frmmain.moc"
