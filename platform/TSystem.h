#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The calls that reach outside the program. Each goes through a replaceable
// hook so tests can put a recorder in its place.
struct TSystemHooks {
    std::function<QSize()> ScreenSize;
    std::function<QString()> ExecutablePath;
    std::function<void(const QString& file, const QStringList& args)> StartProgram;
    std::function<void(const QString& file)> OpenDocument;
    std::function<void(int x, int y)> SetCursorPos;
    std::function<void(unsigned type)> MessageBeep;
};

class TSystem {
public:
    static TSystemHooks& Hooks();
    static void RestoreDefaults();
};

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr unsigned MB_OK = 0;

int GetSystemMetrics(int index);

// The running program's folder: its path up to and including the last separator.
QString ExeFolder();

// "Open" on a path: an executable file is started detached with the parameter
// as its one argument (never through a shell command line); any other existing
// file goes to the desktop's opener. The result is not reported.
void ShellExecuteA(QWidget* owner, const QString& verb, const QString& file,
                   const QString& parameters, const QString& directory, int showCommand);

bool SetCursorPos(int x, int y);
void MessageBeep(unsigned type);
