/*
 * Joins the panel's controls and keys to the board, the figure chooser and the record of solved
 * figures. CreateWork makes the board, and CreateExtras then builds what depends on its figures.
 * DoCommand and FormKeyDown pass input on; a change of figure made here ends in ShowFigureNumber,
 * which also updates the name and the star. A solved board comes back through OnSolved to
 * Congratulate, which records the star and refreshes chooser and panel.
 */
#include "TFrmMain.h"

#include "TChooserView.h"
#include "TPanel.h"
#include "TPanelCommand.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TTangram.h"

namespace tangram {

namespace {

constexpr int VK_F = 0x46;
constexpr int VK_G = 0x47;
constexpr int VK_T = 0x54;

using Command = TPanelCommand;

} // namespace

TProgramInfo TFrmMain::ProgramInfo() {
    return {QStringLiteral("Tangram"), QStringLiteral("8"),
            QStringLiteral(":/panels/tangram/movie.json"), true};
}

TFrmMain::TFrmMain(QWidget* parent) : TFrmMain(TTangram::DefaultFigures, parent) {}

TFrmMain::TFrmMain(const QString& figuresName, QWidget* parent)
    : TMainForm(ProgramInfo(), parent), FFiguresName(figuresName) {
    resize(706, 485);
    // Virtual calls made during this constructor reach TFrmMain's own methods: the overrides of a
    // derived window do not take part yet.
    CreateChildren();
}

TFrmMain::~TFrmMain() {
    // Runs before the members are destroyed, so the board, whose OnSolved captures this window,
    // goes while Stars and the keys still exist. Without a board, deleting null does nothing.
    delete Board;
}

// A failing board leaves Board empty: the error goes on to the form's creation.
void TFrmMain::CreateWork() {
    auto* board = new TTangram(Panel1, FFiguresName);
    board->OnSolved = [this](QObject*) { Congratulate(); };
    Board = board;
    // Uses Board unchecked, so the assignment must come first.
    CreateExtras();
}

// The board is not aligned to the work area: it follows here, keeping the game as it stands.
void TFrmMain::WorkAreaResized() {
    if (!Board) return;
    Board->setGeometry(0, 0, Panel1->width(), Panel1->height());
    Board->Resized();
    // Tested apart from Board, which is set before CreateExtras makes the chooser.
    if (Chooser) Chooser->setGeometry(0, 0, Panel1->width(), Panel1->height());
}

// The names, the stars and the chooser need the board's figures.
void TFrmMain::CreateExtras() {
    Names = TFigureNames::Load(Board->FigureCount);
    // Keys go in figure order, so FFigureKeys[f] belongs to figure f. They and the loaded stars
    // must be ready before SolvedFigures is called below, or the chooser would open without its
    // stars.
    for (const TFigpieces& figure : Board->Figures)
        FFigureKeys.push_back(TStarRecord::FigureKey(figure));
    Stars = TStarRecord(TSettings::Current().RecordStars ? TStarRecord::DefaultPath() : QString());
    Stars.Load();
    std::vector<TFigureGroup> groups;
    for (const TFigureName& n : Names)
        groups.push_back(n.Group);
    Chooser = new TChooserView(Panel1, *Board, groups);
    Chooser->SetSolved(SolvedFigures());
    Chooser->OnPick = [this](int figure) { PickFigure(figure); };
}

// Any control of the panel takes the child back from the chooser; the
// chooser's own control also brings it.
void TFrmMain::DoCommand(int code) {
    // Comes before the general Close: otherwise an open chooser would be closed there and
    // ToggleChooser would open it again.
    if (code == Command::Chooser) return ToggleChooser();
    if (Chooser && code != Command::Start && code != Command::Help) Chooser->Close();
    switch (code) {
    case Command::Solve:
        if (Board) Board->ShowSolution();
        break;
    case Command::Reset:
        if (Board) Board->ResetPieces();
        break;
    case Command::Flip:
        if (Board) Board->FlipSelected();
        break;
    case Command::Hint:
        if (Board) Board->Hint();
        break;
    case Command::Turn:
        if (Board) Board->TurnSelected();
        break;
    case Command::Start:
        StartGame();
        break;
    case Command::Previous:
        ShowPrevFigure();
        break;
    case Command::Next:
        ShowNextFigure();
        break;
    default:
        break;
    }
}

void TFrmMain::FormKeyDown(int key, TShiftState shift) {
    if (!Board) return;
    if (shift.testFlag(ssCtrl) && shift.testFlag(ssShift) && key == VK_G)
        Board->SetOutlineStyle(Board->OutlineStyle == 0 ? 1 : 0);
    // Both keys do the same, whatever modifiers are held.
    if (key == VK_F || key == VK_T) Board->FlipSelected();
}

// Without a board the work area still opens, empty, so the panel's buttons
// stay usable.
void TFrmMain::StartGame() {
    Panel1->show();
    ShowFigureNumber();
    Swf2->show();
}

void TFrmMain::ShowPrevFigure() {
    if (!Board) return;
    Board->PrevFigure();
    ShowFigureNumber();
}

void TFrmMain::ShowNextFigure() {
    if (!Board) return;
    Board->NextFigure();
    ShowFigureNumber();
}

void TFrmMain::ShowFigureNumber() {
    if (!Board) return;
    // The index counts from 0, so index 4 of 100 figures shows as "5 / 100".
    SetPanelVariable(FigureVariable,
                     QStringLiteral("%1 / %2").arg(Board->FigureIndex + 1).arg(Board->FigureCount));
    ShowFigureName();
}

void TFrmMain::ShowFigureName() {
    if (!Board) return;
    const int f = Board->FigureIndex;
    const QString name = f < int(Names.size()) ? Names[f].Name : QString();
    SetPanelVariable(NameShadowVariable, name);
    SetPanelVariable(NameVariable, name);
    // The clip can only be toggled, so it is played just when the wanted state differs from
    // FStarShown. Going from one solved figure to another sends nothing; going on to an unsolved
    // one sends one request. Playing StarClip elsewhere without flipping the flag would leave the
    // star the wrong way round from then on.
    if (IsSolved(f) != FStarShown) {
        FStarShown = !FStarShown;
        PlayPanelClip(StarClip);
    }
}

// Only the board's solved event brings a star: the solve control shows the
// solution without raising it.
void TFrmMain::Congratulate() {
    PlayPanelClip(CongratulationClip);
    if (!Board || Board->FigureIndex >= int(FFigureKeys.size())) return;
    // The star is added first because SolvedFigures and ShowFigureName both read the record
    // through IsSolved.
    Stars.Add(FFigureKeys[Board->FigureIndex]);
    if (Chooser) Chooser->SetSolved(SolvedFigures());
    ShowFigureName();
}

bool TFrmMain::IsSolved(int Figure) const {
    return Figure >= 0 && Figure < int(FFigureKeys.size()) && Stars.Has(FFigureKeys[Figure]);
}

std::vector<bool> TFrmMain::SolvedFigures() const {
    std::vector<bool> solved(FFigureKeys.size());
    for (size_t f = 0; f < solved.size(); ++f)
        solved[f] = IsSolved(int(f));
    return solved;
}

void TFrmMain::ToggleChooser() {
    // A chooser exists only once the board does, so Board needs no test of its own below.
    if (!Chooser) return;
    if (Chooser->IsOpen())
        Chooser->Close();
    else
        Chooser->Open(Board->FigureIndex);
}

void TFrmMain::PickFigure(int Figure) {
    if (!Board || Figure < 0 || Figure >= Board->FigureCount) return;
    Chooser->Close();
    // ShowFigureNumber reads the index back, for the counter as well as the name and star, so it
    // has to be set before that call.
    Board->FigureIndex = Figure;
    Board->SetupFigure();
    ShowFigureNumber();
}

// The text and clip requests in this window pass through this method and PlayPanelClip, so a
// derived class can take them over by overriding the two.
void TFrmMain::SetPanelVariable(const QString& name, const QString& value) {
    Swf->SetVariable(name, value);
}

void TFrmMain::PlayPanelClip(const QString& target) {
    Swf->TPlay(target);
}

} // namespace tangram
