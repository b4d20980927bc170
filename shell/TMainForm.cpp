#include "TMainForm.h"

#include "Arith.h"
#include "ScaleControls.h"
#include "StrToInt.h"
#include "TAlign.h"
#include "TApplication.h"
#include "TPanel.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TSleeper.h"
#include "TSystem.h"

TMainForm::TMainForm(const TProgramInfo& info, QWidget* parent) : TForm(parent), FInfo(info) {
    setWindowTitle(info.Title);
    resize(708, 499);
}

void TMainForm::CreateChildren() {
    Swf = new TShockwaveFlash(this);
    SetAlign(Swf, TAlign::alClient);
    connect(Swf, &TShockwaveFlash::FSCommand, this, [this](const QString& c, const QString& a) {
        TApplication::Instance().Guard([&] { SwfFSCommand(c, a); });
    });
    if (!FInfo.PanelMovie.isEmpty()) Swf->SetMovie(FInfo.PanelMovie);
    Panel1 = new TPanel(this);
    Panel1->setGeometry(104, 40, WorkWidth, WorkHeight);
    CreateWorkArea();
    Swf2 = new TShockwaveFlash(this);
    Swf2->setGeometry(536, 24, 145, 73);
    Swf2->hide();
    Sleeper = new TSleeper(this, TSettings::Current());
    Sleeper->Watch(Swf);
    Sleeper->Watch(Swf2);
    SetKeyPreview(FInfo.KeyPreview);
}

int TMainForm::ScalePercent(int screenWidth) {
    if (screenWidth <= ReferenceWidth) return 100;
    const double r = static_cast<double>(screenWidth - ReferenceWidth) / ReferenceWidth * 100;
    return 100 + static_cast<int>(RoundHalfEven(r));
}

void TMainForm::FormCreate() {
    Panel1->hide();
    Panel1->DoubleBuffered = true;
    SetBounds(Panel1, 0, 0, WorkWidth, WorkHeight);
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    SetBounds(this, 0, 0, w, h);
    Swf2->SetMovie(ExeFolder() + "banner.swf");
    Swf2->setGeometry(668, 30, 112, 56);
    Swf2->Play();
    LayOut(w, h);
    InitWorkState();
    Swf->Play();
    CreateWork();
}

void TMainForm::LayOut(int screenWidth, int) {
    const int m = ScalePercent(screenWidth);
    if (screenWidth > ReferenceWidth) ScaleControls(this, m, 100);
    Panel1->move(width() / 2 - Panel1->width() / 2, height() / 2 - Panel1->height() / 2);
}

void TMainForm::SwfFSCommand(const QString& command, const QString&) {
    const int code = StrToIntOrZero(command);
    if (code == 30)
        ShowHelp();
    else if (code == 31)
        Close();
    else
        DoCommand(code);
}

void TMainForm::ShowHelp() {
    ShellExecuteA(this, "Open", ExeFolder() + "Dadude.exe", FInfo.HelpTopic, QString(),
                  SW_SHOWMAXIMIZED);
}
