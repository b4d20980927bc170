#pragma once

#include "TMainForm.h"

#include <QPointer>
#include <QString>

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

    void StartGame();
    void ShowPrevFigure();
    void ShowNextFigure();
    void ShowFigureNumber();
    void Congratulate();

    static inline const QString FigureVariable = QStringLiteral("_root.lblFigur.text");
    static inline const QString CongratulationClip = QStringLiteral("_root.tebrik_mc");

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
    QString FFiguresName;
};

} // namespace tangram
