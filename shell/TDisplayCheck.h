#pragma once

#include <QString>

// Starting without a graphical display: one clear line on standard error and
// exit status 1, in place of Qt's abort, whose advice to reinstall misleads.
class TDisplayCheck {
public:
    // The line to print when nothing says where to show the window: no platform named (by
    // QT_QPA_PLATFORM or -platform) and neither DISPLAY nor WAYLAND_DISPLAY set. Empty otherwise.
    static QString Missing(const QString& command, const QString& platform, const QString& display,
                           const QString& waylandDisplay);
    // The same question asked of this process's environment and its -platform argument.
    static QString MissingHere(const QString& command, const QString& platformArgument);
    // While the application object is made: a display that is named but cannot be opened
    // (a stale DISPLAY, a platform that does not start) ends the program with one line of
    // ours after Qt's own diagnostics, and status 1. End() restores the message handler.
    static void Begin(const QString& command);
    static void End();
};
