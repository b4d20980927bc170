#pragma once

#include "TForm.h"
#include "TScreenLayout.h"

#include <QString>

class TPanel;
class TShockwaveFlash;
class TSleeper;

// What tells the two programs' main windows apart at the shell's level.
struct TProgramInfo {
    QString Title;      // window title and error-box caption
    QString HelpTopic;  // the one parameter the help program is started with
    QString PanelMovie; // the front-panel movie compiled into the program
    bool KeyPreview = false;
};

// The main window both programs share: the front panel Swf over the whole
// window, the work area Panel1 on the panel's hole and the banner Swf2 on top,
// laid out at start-up for the screen it runs on and again whenever that screen
// changes its size (or another screen becomes the primary one).
class TMainForm : public TForm {
public:
    explicit TMainForm(const TProgramInfo& info, QWidget* parent = nullptr);

    TShockwaveFlash* Swf = nullptr;
    TPanel* Panel1 = nullptr;
    TShockwaveFlash* Swf2 = nullptr;
    // Puts both movies and the music to sleep when nobody looks or plays.
    TSleeper* Sleeper = nullptr;

    void SwfFSCommand(const QString& command, const QString& args);
    void ShowHelp();
    const TProgramInfo& Info() const { return FInfo; }

    static constexpr int WorkWidth = 500;
    static constexpr int WorkHeight = 375;
    const TScreenLayout& Layout() const { return FLayout; }
    // Follows the primary screen as it is now: the window covers it and every child is
    // placed again; what the child did in the work area stays (WorkAreaResized).
    void ScreenChanged();

protected:
    void FormCreate() override;
    // Makes the controls that live inside Panel1, before Swf2 is made.
    virtual void CreateWorkArea() {}
    // The program's own start-up state, once the layout is done (before Swf plays).
    virtual void InitWorkState() {}
    // The program's own objects, made after the panel movie started.
    virtual void CreateWork() {}
    // The program's own command codes (TPanelCommand); Help and Exit never arrive here.
    virtual void DoCommand(int code) = 0;
    // Panel1 took a new size after start-up; its content must follow without losing anything.
    virtual void WorkAreaResized() {}
    // Children are made by the derived constructor's call, so virtual hooks work.
    void CreateChildren();

private:
    void LayOut(int screenWidth, int screenHeight);
    void WatchScreens();
    void SilencePanel();

    TProgramInfo FInfo;
    TScreenLayout FLayout;
};
