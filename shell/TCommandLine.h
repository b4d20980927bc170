#pragma once

#include <QString>
#include <QStringList>

// What a program's command line asks for. Parsed before any application object
// exists, so --help, --version and a wrong option answer without a display.
// Qt's own -platform NAME is accepted (and left for Qt), and single-dash long
// options (-help, -windowed) mean the same as the double-dash ones.
class TCommandLine {
public:
    enum class TAction { Run, Help, Version, UsageError };

    TAction Action = TAction::Run;
    bool Windowed = false; // a normal window instead of covering the screen
    bool NoMusic = false;  // start with the music off, whatever the settings file says
    QString Platform;      // -platform NAME, for Qt
    // Help or version for standard output; an error with the short usage for standard error.
    QString Text;

    // `arguments` holds the program path first, as argv does; `command` names the
    // program in every text (vivido, tangram), `about` is the help's one-line summary.
    static TCommandLine Parse(const QStringList& arguments, const QString& command,
                              const QString& about, const QString& version);
    // Prints Text where it belongs and gives the exit status: 0 for help and version, 2 for a
    // usage error. Only for an action other than Run.
    int Answer() const;
    static QString Usage(const QString& command);
};
