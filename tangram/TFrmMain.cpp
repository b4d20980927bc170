#include "TFrmMain.h"

namespace tangram {

TProgramInfo TFrmMain::ProgramInfo() {
    return {QStringLiteral("Tangram"), QStringLiteral("8"),
            QStringLiteral(":/panels/tangram/movie.json"), true};
}

TFrmMain::TFrmMain(QWidget* parent) : TMainForm(ProgramInfo(), parent) {
    resize(706, 485);
    CreateChildren();
}

void TFrmMain::DoCommand(int) {}

} // namespace tangram
