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
    static int Run(QWidget* mainForm);

    template <class Form> static int Main(int argc, char** argv, const QString& title) {
        TQtApplication app(argc, argv);
        Initialize(title);
        return Run(TForm::Create<Form>());
    }
};
