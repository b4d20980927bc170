#pragma once

#include "TApplication.h"
#include "TForm.h"
#include "TQtApplication.h"

#include <QString>

// Program entry shared by both programs: the application object with its
// title, icon and fonts, the main form, and the message loop.
class TProgram {
public:
    static void Initialize(const QString& title);
    // Shows the form and runs the message loop; 1 at once when the form could not be made.
    static int Run(QWidget* mainForm);
    // False, with one line on standard error, for a screen the programs cannot draw on.
    static bool DisplayUsable();

    template <class Form> static int Main(int argc, char** argv, const QString& title) {
        TQtApplication app(argc, argv);
        Initialize(title);
        if (!DisplayUsable()) return 1;
        return Run(TForm::Create<Form>());
    }
};
