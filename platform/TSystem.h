#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// The calls that reach outside the program. Each goes through a replaceable
// hook so tests can put a recorder in its place.
struct TSystemHooks {
    std::function<QSize()> ScreenSize;
    // The running program's absolute path as the file system has it (bytes, not
    // text: a folder name need not be valid UTF-8); empty when it cannot be found.
    std::function<QByteArray()> ExecutablePath;
    // Starts the file detached with these arguments, no shell between; false when
    // it could not be started.
    std::function<bool(const QByteArray& file, const QStringList& args)> StartProgram;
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
constexpr unsigned MB_OK = 0;

int GetSystemMetrics(int index);

// The running program's folder as bytes, up to and including the last separator;
// empty when the program's path cannot be found (never the working directory).
QByteArray ExeFolderBytes();

// The same folder as a path Qt's file classes can open: the folder's own name when
// it is valid text, otherwise a path through a handle on the folder held open for
// the program's life (/proc/self/fd/N/), which reaches the same files. Empty, with
// one line on standard error the first time, when the folder cannot be found.
QString ExeFolder();

// Starts one of the program's own companions: `name` in the program's folder, with
// `argument` as its one argument, directly (never through a shell or a desktop
// opener). Only a regular executable file is started; a symbolic link, a folder, a
// file that may not be executed or a missing one is not, with one line on standard
// error. The program does not wait for it. False when nothing was started.
bool StartOwnProgram(const QString& name, const QString& argument);

bool SetCursorPos(int x, int y);
void MessageBeep(unsigned type);
