#include "TMainForm.h"

#include "StrToInt.h"
#include "TAlign.h"
#include "TApplication.h"
#include "TPanel.h"
#include "TPanelCommand.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TSleeper.h"
#include "TSystem.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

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
    // A broken panel would leave a child on a screen without buttons and no way out. The
    // window logic linked without any panel (as its own tests use it) has none to show.
    if (!Swf->Fault().isEmpty() && QFileInfo::exists(FInfo.PanelMovie))
        TApplication::Instance().Fatal(
            QStringLiteral("The front panel cannot be shown: %1").arg(Swf->Fault()));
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

void TMainForm::FormCreate() {
    Panel1->hide();
    Panel1->DoubleBuffered = true;
    SetBounds(Panel1, 0, 0, WorkWidth, WorkHeight);
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    SetBounds(this, 0, 0, w, h);
    if (const QString folder = ExeFolder(); !folder.isEmpty())
        Swf2->SetMovie(folder + "banner.swf");
    Swf2->Play();
    LayOut(w, h);
    // a classroom kiosk: no way out for the children
    if (!TSettings::Current().ShowExit) Swf->SetInstanceHidden(QStringLiteral("btnExit"), true);
    InitWorkState();
    Swf->Play();
    WatchScreens();
    CreateWork();
}

// Swf fills the window and maps its stage by the same rule, so the work area and the
// banner lie on the panel's hole and banner place on every screen.
void TMainForm::LayOut(int screenWidth, int screenHeight) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    FLayout = TScreenLayout::For(QSize(screenWidth, screenHeight),
                                 screen ? screen->devicePixelRatio() : 1.0);
    const QRect& w = FLayout.WorkArea;
    SetBounds(Panel1, w.left(), w.top(), w.width(), w.height());
    Swf2->setGeometry(FLayout.Banner);
}

void TMainForm::WatchScreens() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    auto follow = [this](QScreen* screen) {
        if (screen)
            connect(screen, &QScreen::geometryChanged, this, &TMainForm::ScreenChanged,
                    Qt::UniqueConnection);
    };
    follow(QGuiApplication::primaryScreen());
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this, follow](QScreen* screen) {
        follow(screen);
        ScreenChanged();
    });
}

// A screen of the same size (or a window of a fixed size, told of by the screen hook) changes
// nothing, and leaves the window where it stands.
void TMainForm::ScreenChanged() {
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    if (w <= 0 || h <= 0 || QSize(w, h) == FLayout.Screen) return;
    const QSize before = Panel1->size();
    SetBounds(this, 0, 0, w, h);
    LayOut(w, h);
    if (Panel1->size() != before) TApplication::Instance().Guard([this] { WorkAreaResized(); });
}

void TMainForm::SwfFSCommand(const QString& command, const QString&) {
    const int code = StrToIntOrZero(command);
    if (code == TPanelCommand::Start && !TSettings::Current().Music) SilencePanel();
    if (code == TPanelCommand::Help)
        ShowHelp();
    else if (code == TPanelCommand::Exit) {
        if (TSettings::Current().ShowExit) Close();
    } else
        DoCommand(code);
}

// The panel's music toggle goes to its second frame, music off, as if the child had
// pressed it: the toggle shows it, and a press turns the music on.
void TMainForm::SilencePanel() {
    Swf->TGotoLabel(QStringLiteral("music_mc"), QStringLiteral("2"));
}

void TMainForm::ShowHelp() {
    StartOwnProgram(QStringLiteral("Dadude.exe"), FInfo.HelpTopic);
}
