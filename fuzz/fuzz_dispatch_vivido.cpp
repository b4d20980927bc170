// Vivido's command dispatch on arbitrary command texts: no text may end in an
// error box or leave the book outside its pages (the exit code is skipped, as
// it would end the run). Saved pictures go to a folder of the run's own and
// nothing reaches a printer.
#include "FuzzApp.h"
#include "StrToInt.h"
#include "TFrmMain.h"
#include "TSettings.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    static QTemporaryDir pictures;
    static vivido::TFrmMain* form = [] {
        TSettings settings;
        settings.PicturesFolder = pictures.path();
        TSettings::SetCurrent(settings);
        auto* f = TForm::Create<vivido::TFrmMain>();
        f->PrintPicture = [](const QImage&) { return TPagePrinter::TResult{true, {}}; };
        return f;
    }();
    const QString command = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (StrToIntOrZero(command) == 31) return 0;
    form->SwfFSCommand(command, command);
    TFuzzApp::Settle();
    if (form->PageNo() < 0 || form->PageNo() > form->PageTotal()) abort();
    if (TFuzzApp::Errors() != 0) abort();
    return 0;
}
