#include "TFrmMain.h"

#include "TAlign.h"
#include "TImage.h"
#include "TPanel.h"

namespace vivido {

TProgramInfo TFrmMain::ProgramInfo() {
    return {QStringLiteral("Vivido Kitabı"), QStringLiteral("2"),
            QStringLiteral(":/panels/vivido/movie.json"), false};
}

TFrmMain::TFrmMain(QWidget* parent) : TMainForm(ProgramInfo(), parent) {
    CreateChildren();
}

void TFrmMain::CreateWorkArea() {
    Image1 = new TImage(Panel1);
    Image1->setGeometry(0, 0, WorkWidth, WorkHeight);
    SetAlign(Image1, TAlign::alClient);
    Image1->setCursor(Qt::PointingHandCursor);
}

void TFrmMain::InitWorkState() {
    FPageNo = 0;
}

void TFrmMain::DoCommand(int) {}

} // namespace vivido
