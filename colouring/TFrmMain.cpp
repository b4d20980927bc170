#include "TFrmMain.h"

#include "FloodFill.h"
#include "StretchBlt.h"
#include "TAlign.h"
#include "TGIFImage.h"
#include "TImage.h"
#include "TPanel.h"
#include "TResourceStream.h"
#include "TShockwaveFlash.h"

namespace vivido {

namespace {

constexpr int CodeStart = 20;
constexpr int CodePrevious = 21;
constexpr int CodeNext = 22;

} // namespace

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
    Image1->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
        Image1MouseDown(Image1, button, shift, x, y);
    };
}

void TFrmMain::InitWorkState() {
    FPageNo = 0;
}

void TFrmMain::DoCommand(int code) {
    if (code >= 1 && code <= TPaintColors::Count)
        SetPaintColor(PaintColors[code]);
    else if (code == CodeStart)
        StartBook();
    else if (code == CodePrevious)
        PrevPage();
    else if (code == CodeNext)
        NextPage();
}

void TFrmMain::ShowPage() {
    const QString name = QString::asprintf("G%.3d", FPageNo);
    const TResourceStream stream(name, QStringLiteral("GIF"));
    // Declared in this order so that they are freed GIF first, then the
    // bitmap, then the stream, also when decoding fails.
    QImage bitmap;
    TGIFImage gif;
    gif.LoadFromStream(stream);
    bitmap = gif.Picture();
    bitmap.convertTo(QImage::Format_RGB888);
    StretchBlt(Image1->Canvas(), 0, 0, Image1->width(), Image1->height(), bitmap, 0, 0,
               bitmap.width(), bitmap.height(), SRCCOPY);
    Image1->Repaint();
}

void TFrmMain::PrevPage() {
    --FPageNo;
    if (FPageNo < 1) FPageNo = PageCount;
    ShowPage();
}

void TFrmMain::NextPage() {
    ++FPageNo;
    if (FPageNo > PageCount) FPageNo = 1;
    ShowPage();
}

void TFrmMain::SetPaintColor(TColor color) {
    Image1->Canvas().Brush.Color = color;
}

void TFrmMain::StartBook() {
    Panel1->show();
    // Colour 1, unless a brush was pressed during the intro: the fill then
    // keeps the colour the panel's indicator already shows for it.
    const int shown = Swf->CurrentFrame(QStringLiteral("renkler_mc"));
    SetPaintColor(PaintColors[shown >= 1 && shown <= TPaintColors::Count ? shown : 1]);
    NextPage();
    Swf2->show();
}

// Any button, and the second press of a double click, fills alike.
void TFrmMain::Image1MouseDown(QObject*, TMouseButton, TShiftState, int X, int Y) {
    TCanvas& canvas = Image1->Canvas();
    const TColor c = GetPixel(canvas, X, Y);
    if (c == 0) return;
    ExtFloodFill(canvas, X, Y, c, FLOODFILLSURFACE);
}

} // namespace vivido
