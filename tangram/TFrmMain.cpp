#include "TFrmMain.h"

#include "TPanel.h"
#include "TShockwaveFlash.h"
#include "TTangram.h"

namespace tangram {

namespace {

constexpr int VK_F = 0x46;
constexpr int VK_G = 0x47;
constexpr int VK_T = 0x54;

} // namespace

TProgramInfo TFrmMain::ProgramInfo() {
    return {QStringLiteral("Tangram"), QStringLiteral("8"),
            QStringLiteral(":/panels/tangram/movie.json"), true};
}

TFrmMain::TFrmMain(QWidget* parent) : TFrmMain(TTangram::DefaultFigures, parent) {}

TFrmMain::TFrmMain(const QString& figuresName, QWidget* parent)
    : TMainForm(ProgramInfo(), parent), FFiguresName(figuresName) {
    resize(706, 485);
    CreateChildren();
}

TFrmMain::~TFrmMain() {
    delete Board;
}

// A failing board leaves Board empty: the error goes on to the form's creation.
void TFrmMain::CreateWork() {
    auto* board = new TTangram(Panel1, FFiguresName);
    board->OnSolved = [this](QObject*) { Congratulate(); };
    Board = board;
}

// The board is not aligned to the work area: it follows here, keeping the game as it stands.
void TFrmMain::WorkAreaResized() {
    if (!Board) return;
    Board->setGeometry(0, 0, Panel1->width(), Panel1->height());
    Board->Resized();
}

void TFrmMain::DoCommand(int code) {
    switch (code) {
    case 10:
        if (Board) Board->ShowSolution();
        break;
    case 11:
        if (Board) Board->ResetPieces();
        break;
    case 12:
        if (Board) Board->FlipSelected();
        break;
    case 20:
        StartGame();
        break;
    case 21:
        ShowPrevFigure();
        break;
    case 22:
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
    SetPanelVariable(FigureVariable,
                     QStringLiteral("%1 / %2").arg(Board->FigureIndex + 1).arg(Board->FigureCount));
}

void TFrmMain::Congratulate() {
    PlayPanelClip(CongratulationClip);
}

void TFrmMain::SetPanelVariable(const QString& name, const QString& value) {
    Swf->SetVariable(name, value);
}

void TFrmMain::PlayPanelClip(const QString& target) {
    Swf->TPlay(target);
}

} // namespace tangram
