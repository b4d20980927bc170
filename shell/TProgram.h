#pragma once

#include "TApplication.h"
#include "TCommandLine.h"
#include "TDisplayCheck.h"
#include "TForm.h"
#include "TQtApplication.h"

#include <QSize>
#include <QString>

// Program entry shared by both programs: the command line, the application
// object with its title, icon and fonts, the main form, and the message loop.
class TProgram {
public:
    static void Initialize(const QString& title);
    // Shows the form and runs the message loop; 1 at once when the form could not be made.
    static int Run(QWidget* mainForm, bool windowed = false);
    // False, with one line on standard error, for a screen the programs cannot draw on.
    static bool DisplayUsable();
    // The 4:3 size of the --windowed window: the stage's own 1024 x 768, or smaller to fit
    // nine tenths of the screen's free area.
    static QSize WindowedSize(const QSize& available);
    static QString Version();

    // `command` is the program's name on the command line (vivido, tangram).
    template <class Form>
    static int Main(int argc, char** argv, const QString& command, const QString& title,
                    const QString& about) {
        const TCommandLine line =
            TCommandLine::Parse(Arguments(argc, argv), command, about, Version());
        if (line.Action != TCommandLine::TAction::Run) return line.Answer();
        if (!HasDisplay(command, line)) return 1;
        TDisplayCheck::Begin(command);
        TQtApplication app(argc, argv);
        TDisplayCheck::End();
        Initialize(title);
        if (!DisplayUsable()) return 1;
        Apply(line);
        return Run(TForm::Create<Form>(), line.Windowed);
    }

    // The options that change the settings or the screen the form lays itself out for; after
    // the application object is made, before the form.
    static void Apply(const TCommandLine& line);

private:
    static QStringList Arguments(int argc, char** argv);
    // False, after saying so on standard error, when there is no display to start on.
    static bool HasDisplay(const QString& command, const TCommandLine& line);
};
