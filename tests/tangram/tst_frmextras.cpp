/*
 * Opens the whole window on a set of nine figures and drives it with movie commands and real mouse
 * presses, checking the name field, the star, the hint and the chooser. Open brings the panel
 * movie to its start command, so tests begin with the board on show. The recording subclass notes
 * what the window sends to the movie and passes it on. The directories for saved data are set to a
 * new temporary one before each test; two windows opened within one test share it, which is how
 * saving is checked.
 */
#include "BoardRig.h"
#include "TChooserView.h"
#include "TFrmMain.h"
#include "TPanel.h"
#include "TResourceStream.h"
#include "TShockwaveFlash.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// Both overrides still call the base class, so the movie really gets the calls and its fields can
// be checked as well.
class TRecordingFrmMain : public tangram::TFrmMain {
public:
    explicit TRecordingFrmMain(const QString& figures) : TFrmMain(figures, nullptr) {}
    QString Name;
    bool StarShown = false;

protected:
    void SetPanelVariable(const QString& name, const QString& value) override {
        if (name == NameVariable) Name = value;
        TFrmMain::SetPanelVariable(name, value);
    }
    void PlayPanelClip(const QString& target) override {
        // The window plays the same clip to show the star and to hide it, so the flag is flipped,
        // not set. A play too many or too few leaves it wrong for the rest of the test.
        if (target == StarClip) StarShown = !StarShown;
        TFrmMain::PlayPanelClip(target);
    }
};

// Nine names for the nine figures of the fixture.
const QByteArray FixtureNames = "shapes\tKare\nshapes\tÜçgen\nanimals\tKedi\nanimals\tKuğu\n"
                                "people\tKoşucu\nthings\tYelkenli\nthings\tEv\nletters\tE harfi\n"
                                "letters\tİki\n";

} // namespace

// The window's side of the name, the stars, the hint, the turn control and
// the chooser.
class TstFrmExtras : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nameFollowsEveryChange();
    void commandsOfTheNewControls();
    void chooserPicksAndGoesBack();
    void starsAreKeptAcrossRuns();
    void noStarsWhenNotRecording();
    void noNamesWhenTheNamesAreFaulty();

private:
    std::unique_ptr<TRecordingFrmMain> Open();
    static void Solve(TTangram& b);
    static void Press(QWidget* w, QPoint at);
    std::unique_ptr<QTemporaryDir> FState;
};

void TstFrmExtras::init() {
    TSystem::RestoreDefaults();
    TSystem::Hooks().SetCursorPos = [](int, int) {};
    // Replacing the pointer deletes the directory of the test before, so no stars carry over
    // between tests.
    FState = std::make_unique<QTemporaryDir>();
    // Must be set before Open, or the window could read and write the user's own data.
    qputenv("XDG_DATA_HOME", FState->path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", FState->path().toLocal8Bit());
    TResourceStream::SetMemoryResource("TANGRAM_NAMES", "TXT", FixtureNames);
    TSettings::SetCurrent(TSettings());
    // Changes one field of the current settings, so it has to come after they are reset to the
    // defaults.
    TBoardRig::SetForgiving(false);
}

void TstFrmExtras::cleanup() {
    // The resource is registered for the whole process, not for this object, and would outlive the
    // test.
    TResourceStream::RemoveMemoryResource("TANGRAM_NAMES", "TXT");
}

// Returns a window that has already had its start command, unlike a window that is merely shown.
// Problems here only warn; the checks of the calling test then fail.
std::unique_ptr<TRecordingFrmMain> TstFrmExtras::Open() {
    std::unique_ptr<TRecordingFrmMain> form(TForm::Create<TRecordingFrmMain>("fix_figures"));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    // The panel at rest: its last intro frame sends the start command.
    form->Swf->SetClockRunning(false);
    // With the clock stopped the movie moves only by StepFrames, so 70 frames reach the end of the
    // intro regardless of the machine's speed.
    form->Swf->StepFrames(70);
    QCoreApplication::processEvents();
    if (form->Panel1->isHidden()) qWarning("the panel sent no start command");
    return form;
}

// Every piece carried onto its part by the mouse, as a child does it.
void TstFrmExtras::Solve(TTangram& b) {
    for (int i = 0; i < 7; ++i) {
        const TFigPiece& e = b.Figures[b.FigureIndex].Items[i];
        if (!e.Used) continue;
        const TPoint to{e.X * b.GridUnit, e.Y * b.GridUnit};
        TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[i]));
        TBoardRig::Move(&b, to);
        // Each right press turns the carried piece by an eighth. Rotation 2 needs (8 - 2) % 8 = 6
        // presses and 0 needs none. A negative value works too: -1 % 8 stays -1 in C++, so (8 + 1)
        // % 8 gives one press.
        for (int k = 0; k < (8 - e.Rotation % 8) % 8; ++k)
            TBoardRig::Press(&b, Qt::RightButton, to);
        // FlipSelected acts on the carried piece, so it must run before the press that drops it.
        if (e.Flip > 0) b.FlipSelected();
        TBoardRig::Press(&b, Qt::LeftButton, to);
    }
}

void TstFrmExtras::Press(QWidget* w, QPoint at) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(w->window(), at));
}

void TstFrmExtras::nameFollowsEveryChange() {
    auto form = Open();
    QCOMPARE(form->Name, QStringLiteral("Kare"));
    emit form->Swf->FSCommand("22", "");
    QCOMPARE(form->Name, QStringLiteral("Üçgen"));
    // Two steps back from figure 1 pass 0 and wrap round to 8, the last name.
    emit form->Swf->FSCommand("21", "");
    emit form->Swf->FSCommand("21", "");
    QCOMPARE(form->Name, QStringLiteral("İki"));
    QCOMPARE(form->Swf->FieldText("_root.lblName"), QStringLiteral("İki"));
    form->PickFigure(2);
    QCOMPARE(form->Name, QStringLiteral("Kedi"));
    QVERIFY(!form->StarShown);
    Solve(*form->Board);
    QCOMPARE(form->Board->PlacedCount, int(form->Board->Targets.size()));
    QVERIFY(form->StarShown);
    // The flag above changes at once, but the movie shows the clip only after it has run some
    // frames.
    form->Swf->StepFrames(2);
    QVERIFY(form->Swf->IsVisible("_root.nameStar_mc"));
    // Stepping off the solved figure hides its star, and stepping back shows it without solving
    // again.
    emit form->Swf->FSCommand("22", "");
    QVERIFY(!form->StarShown);
    emit form->Swf->FSCommand("21", "");
    QVERIFY(form->StarShown);
}

void TstFrmExtras::commandsOfTheNewControls() {
    auto form = Open();
    TTangram& b = *form->Board;
    emit form->Swf->FSCommand("13", "");
    QVERIFY(b.Gliding());
    // Ends the hint's glide at once instead of waiting for it; only then does the piece count as
    // placed.
    b.FinishGlide();
    QCOMPARE(b.PlacedCount, 1);
    TBoardRig::Press(&b, Qt::LeftButton, TBoardRig::Inside(b.Pieces[6]));
    // Copied while the piece is carried, so that one RotateStep on the copy gives the corner
    // expected after the command.
    const TPiece before = b.Pieces[6];
    emit form->Swf->FSCommand("14", "");
    TPiece turned = before;
    RotateStep(turned);
    QCOMPARE(b.Pieces[6].ScreenPoints[0], turned.ScreenPoints[0]);
    emit form->Swf->FSCommand("15", "");
    QVERIFY(form->Chooser->IsOpen());
    emit form->Swf->FSCommand("15", "");
    QVERIFY(!form->Chooser->IsOpen());
    emit form->Swf->FSCommand("15", "");
    emit form->Swf->FSCommand("11", ""); // any other control goes back, and acts
    QVERIFY(!form->Chooser->IsOpen());
    QCOMPARE(b.PlacedCount, 0);
    // The solve control shows the solution and earns no star.
    emit form->Swf->FSCommand("10", "");
    QVERIFY(!form->IsSolved(0));
    QVERIFY(!form->StarShown);
}

void TstFrmExtras::chooserPicksAndGoesBack() {
    auto form = Open();
    TChooserView& c = *form->Chooser;
    emit form->Swf->FSCommand("15", "");
    QVERIFY(c.IsOpen());
    QCOMPARE(c.geometry(), form->Board->geometry());
    // Kept for use after the chooser is closed and opened again. Its rectangles stay valid because
    // neither the area nor the figures change in between.
    const TChooserLayout l = c.Layout();
    QVERIFY(!l.Pages.empty());
    Press(&c, QPoint(1, 1)); // the margin: back to the board
    QVERIFY(!c.IsOpen());
    QCOMPARE(form->Board->FigureIndex, 0);
    emit form->Swf->FSCommand("15", "");
    // Five groups under their titles take two pages; the arrow turns to the second.
    QCOMPARE(int(l.Pages.size()), 2);
    QCOMPARE(TFigureChooser::PageOf(l, 7), 1);
    Press(&c, l.Next.center());
    QVERIFY(c.IsOpen());
    QCOMPARE(c.Page(), 1);
    // The result is used without a check against end; the PageOf check above has already ended the
    // test if figure 7 is not on this page.
    const auto cell = std::find_if(l.Pages[1].Cells.begin(), l.Pages[1].Cells.end(),
                                   [](const TChooserCell& x) { return x.Figure == 7; });
    Press(&c, cell->Rect.center());
    QVERIFY(!c.IsOpen());
    QCOMPARE(form->Board->FigureIndex, 7);
    QCOMPARE(form->Name, QStringLiteral("E harfi"));
    // The counter starts at 1, so index 7 reads as 8.
    QCOMPARE(form->Swf->FieldText("_root.lblFigur"), QStringLiteral("8 / 9"));
}

void TstFrmExtras::starsAreKeptAcrossRuns() {
    {
        auto form = Open();
        form->PickFigure(2);
        Solve(*form->Board);
        QVERIFY(form->IsSolved(2));
        QVERIFY(!form->IsSolved(1));
    }
    // The first window is destroyed at the end of the block above, so what this one knows must
    // come from the saved data.
    auto again = Open();
    QVERIFY(again->IsSolved(2));
    QVERIFY(!again->IsSolved(0));
    again->PickFigure(2);
    QVERIFY(again->StarShown);
}

void TstFrmExtras::noStarsWhenNotRecording() {
    TSettings s;
    s.RecordStars = false;
    // Set before Open, so the window runs with recording off from the start. The fresh TSettings
    // also undoes the ForgivingDrop value from init; Solve drops exactly on the pivots and does
    // not depend on it.
    TSettings::SetCurrent(s);
    {
        auto form = Open();
        Solve(*form->Board);
        QVERIFY(form->IsSolved(0)); // shown for this run
        QVERIFY(form->StarShown);
    }
    auto again = Open();
    QVERIFY(!again->IsSolved(0));
    // The directory must stay empty: even a file without stars in it would fail here.
    QVERIFY(QDir(FState->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A names text that holds no usable line shadows the shipped one: the window
// goes on without names.
void TstFrmExtras::noNamesWhenTheNamesAreFaulty() {
    // Replaces the names set in init under the same key, so cleanup removes this text too.
    TResourceStream::SetMemoryResource("TANGRAM_NAMES", "TXT", "");
    auto form = Open();
    QCOMPARE(form->Name, QString());
    QVERIFY(form->Names.empty());
    emit form->Swf->FSCommand("15", "");
    QVERIFY(form->Chooser->IsOpen());
    QVERIFY(form->Chooser->Layout().Pages[0].Titles.empty());
}

PLATFORM_TEST_MAIN(TstFrmExtras)
#include "tst_frmextras.moc"
