#pragma once

#include "TFigureNames.h"
#include "TMainForm.h"
#include "TStarRecord.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <vector>

class TChooserView;
class TTangram;

namespace tangram {

// Tangram's main window: the shared shell with the board in its work area.
// The board is made last at start-up; when that fails (a puzzle resource
// missing or short) the error has been shown, Board stays empty and every
// command, key and counter write that needs the board does nothing.
class TFrmMain : public TMainForm {
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    static TProgramInfo ProgramInfo();

    TTangram* Board = nullptr;
    TChooserView* Chooser = nullptr;
    // Empty when the names resource is missing or faulty: no name is shown
    // and the chooser has no group titles.
    std::vector<TFigureName> Names;
    TStarRecord Stars;

    void StartGame();
    void ShowPrevFigure();
    void ShowNextFigure();
    void ShowFigureNumber();
    // The current figure's name in its field, with the star when solved.
    void ShowFigureName();
    void Congratulate();
    // The chooser control and the counter: open, or back to the board.
    void ToggleChooser();
    void PickFigure(int Figure);
    bool IsSolved(int Figure) const;

    static inline const QString FigureVariable = QStringLiteral("_root.lblFigur.text");
    static inline const QString CongratulationClip = QStringLiteral("_root.tebrik_mc");
    static inline const QString NameVariable = QStringLiteral("_root.lblName.text");
    static inline const QString NameShadowVariable = QStringLiteral("_root.lblNameShadow.text");
    // Two frames, hidden and shown, each stopping: a play request turns the
    // star on or off, so the window keeps what it shows.
    static inline const QString StarClip = QStringLiteral("_root.nameStar_mc");

protected:
    // A window over another figures resource of type "TAN".
    TFrmMain(const QString& figuresName, QWidget* parent);

    void CreateWork() override;
    void DoCommand(int code) override;
    void WorkAreaResized() override;
    void FormKeyDown(int key, TShiftState shift) override;

    // The two things the window tells its panel movie.
    virtual void SetPanelVariable(const QString& name, const QString& value);
    virtual void PlayPanelClip(const QString& target);

private:
    void CreateExtras();
    std::vector<bool> SolvedFigures() const;

    QString FFiguresName;
    std::vector<QByteArray> FFigureKeys;
    bool FStarShown = false;
};

} // namespace tangram
