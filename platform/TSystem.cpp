#include "TSystem.h"

#include "TResourceStream.h"
#include "TSound.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QUrl>

namespace {

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

void StartDetached(const QString& file, const QStringList& args) {
    QProcess::startDetached(file, args);
}

void OpenWithDesktop(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// The programs' own short sound: the X bell is silent on most desktops.
void PlayBeep(unsigned) {
    if (TResourceStream::Find("MESSAGEBEEP", "SOUND").isEmpty()) return;
    TSound::Instance().PlayEffect("MESSAGEBEEP", TResourceStream("MESSAGEBEEP", "SOUND").Data());
}

TSystemHooks DefaultHooks() {
    return {PrimaryScreenSize,
            [] { return QCoreApplication::applicationFilePath(); },
            StartDetached,
            OpenWithDesktop,
            [](int x, int y) { QCursor::setPos(x, y); },
            PlayBeep};
}

} // namespace

TSystemHooks& TSystem::Hooks() {
    static TSystemHooks hooks = DefaultHooks();
    return hooks;
}

void TSystem::RestoreDefaults() {
    Hooks() = DefaultHooks();
}

int GetSystemMetrics(int index) {
    const QSize size = TSystem::Hooks().ScreenSize();
    if (index == SM_CXSCREEN) return size.width();
    if (index == SM_CYSCREEN) return size.height();
    return 0;
}

QString ExeFolder() {
    const QString path = TSystem::Hooks().ExecutablePath();
    return path.left(path.lastIndexOf('/') + 1);
}

void ShellExecuteA(QWidget*, const QString& verb, const QString& file, const QString& parameters,
                   const QString&, int) {
    if (verb.compare("Open", Qt::CaseInsensitive) != 0) return;
    const QFileInfo info(file);
    if (!info.exists()) return;
    if (info.isFile() && info.isExecutable())
        TSystem::Hooks().StartProgram(info.absoluteFilePath(), parameters.isEmpty()
                                                                   ? QStringList()
                                                                   : QStringList{parameters});
    else
        TSystem::Hooks().OpenDocument(info.absoluteFilePath());
}

bool SetCursorPos(int x, int y) {
    TSystem::Hooks().SetCursorPos(x, y);
    return true;
}

void MessageBeep(unsigned type) {
    TSystem::Hooks().MessageBeep(type);
}
