#include "TFrmMain.h"

#include "FloodFill.h"
#include "StretchBlt.h"
#include "TAlign.h"
#include "TGIFImage.h"
#include "TImage.h"
#include "TPanel.h"
#include "TPanelCommand.h"
#include "TPictureSaver.h"
#include "TResourceStream.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"

#include <cstdio>

namespace vivido {

using Command = TPanelCommand;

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
    FTeacherPages.Scan(TTeacherPages::StandardFolders());
    const TSettings& settings = TSettings::Current();
    Swf->SetInstanceHidden(QString::fromLatin1(SaveClip), !settings.ShowSave);
    Swf->SetInstanceHidden(QString::fromLatin1(PrintClip), !settings.ShowPrint);
}

void TFrmMain::DoCommand(int code) {
    if (code >= Command::Colour1 && code <= Command::Colour10)
        SetPaintColor(PaintColors[code]);
    else if (code == Command::Start)
        StartBook();
    else if (code == Command::Previous)
        PrevPage();
    else if (code == Command::Next)
        NextPage();
    else if (code == Command::Undo)
        UndoFill();
    else if (code == Command::Save && TSettings::Current().ShowSave)
        SavePage();
    else if (code == Command::Print && TSettings::Current().ShowPrint)
        PrintPage();
}

void TFrmMain::ShowPage() {
    DrawPage();
    FFills.clear();
}

void TFrmMain::DrawPage() {
    if (FPageNo > PageCount)
        ShowTeacherPage();
    else
        ShowShippedPage();
}

void TFrmMain::ShowShippedPage() {
    const QString name = QString::asprintf("G%.3d", FPageNo);
    const TResourceStream stream(name, QStringLiteral("GIF"));
    // Declared in this order so that they are freed GIF first, then the
    // bitmap, then the stream, also when decoding fails.
    QImage bitmap;
    TGIFImage gif;
    gif.LoadFromStream(stream);
    bitmap = gif.Picture();
    bitmap.convertTo(QImage::Format_RGB888);
    // At the work area's device pixels: a high-density screen gets the page's lines at its
    // own resolution.
    TCanvas& canvas = Image1->Canvas();
    StretchBlt(canvas, 0, 0, Image1->Bitmap().width(), Image1->Bitmap().height(), bitmap, 0, 0,
               bitmap.width(), bitmap.height(), SRCCOPY);
    FHistory.Clear();
    Image1->Repaint();
}

// Each file that fails is dropped, so this ends after as many tries as there
// are teacher's pages.
void TFrmMain::ShowTeacherPage() {
    const int index = FPageNo - PageCount - 1;
    Image1->Canvas();
    const QSize size = Image1->Bitmap().size(); // device pixels
    const QImage page = FTeacherPages.Page(index, size);
    if (page.isNull()) {
        FTeacherPages.Drop(index);
        if (FDirection < 0)
            --FPageNo;
        else if (FPageNo > PageTotal())
            FPageNo = 1;
        ShowPage();
        return;
    }
    StretchBlt(Image1->Canvas(), 0, 0, size.width(), size.height(), page, 0, 0, page.width(),
               page.height(), SRCCOPY);
    FHistory.Clear();
    Image1->Repaint();
}

void TFrmMain::PrevPage() {
    FDirection = -1;
    --FPageNo;
    if (FPageNo < 1) FPageNo = PageTotal();
    ShowPage();
}

void TFrmMain::NextPage() {
    FDirection = 1;
    ++FPageNo;
    if (FPageNo > PageTotal()) FPageNo = 1;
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
    const TColor colour = Image1->Canvas().Brush.Color;
    if (!Fill(X, Y)) return;
    const QSize size = Image1->Bitmap().size();
    FFills.push_back({QPointF((X + 0.5) / size.width(), (Y + 0.5) / size.height()), colour});
}

// True when the fill painted something: then it is a step of the history.
bool TFrmMain::Fill(int X, int Y) {
    TCanvas& canvas = Image1->Canvas();
    const TColor c = GetPixel(canvas, X, Y);
    if (c == 0) return false;
    TFillSpans painted;
    if (!ExtFloodFill(canvas, X, Y, c, FLOODFILLSURFACE, &painted)) return false;
    FHistory.Record(canvas.Bitmap()->size(), c, std::move(painted));
    return true;
}

bool TFrmMain::UndoFill() {
    if (!Image1->HasBitmap()) return false;
    QImage* bitmap = Image1->Canvas().Bitmap();
    if (!bitmap || !FHistory.Undo(*bitmap)) return false;
    if (!FFills.empty()) FFills.pop_back();
    Image1->Repaint();
    return true;
}

bool TFrmMain::SavePage() {
    const TPictureSaver saver(TPictureSaver::DefaultFolder());
    const TPictureSaver::TResult r = saver.Save(Image1->Bitmap(), Now());
    if (!r.Ok) std::fprintf(stderr, "vivido: the picture was not saved: %s\n", qPrintable(r.Error));
    Confirm(SaveClip, r.Ok);
    return r.Ok;
}

bool TFrmMain::PrintPage() {
    const TPagePrinter::TResult r =
        Image1->HasBitmap() ? PrintPicture(Image1->Bitmap())
                            : TPagePrinter::TResult{false, QStringLiteral("there is no page")};
    if (!r.Ok)
        std::fprintf(stderr, "vivido: the picture was not printed: %s\n", qPrintable(r.Error));
    Confirm(PrintClip, r.Ok);
    return r.Ok;
}

// The button's clip plays its "ok" or its "fail" animation.
void TFrmMain::Confirm(const char* clip, bool ok) {
    Swf->TGotoLabel(QString::fromLatin1(clip), ok ? QStringLiteral("ok") : QStringLiteral("fail"));
}

// The page is stretched to the new size again and its fills made again in their order, each
// at its place on the page (so they can be taken back one by one as before); the current
// colour stays.
void TFrmMain::WorkAreaResized() {
    Image1->ResizeBitmap();
    FHistory.Clear();
    if (FPageNo < 1) return;
    DrawPage();
    TCanvas& canvas = Image1->Canvas();
    const TColor current = canvas.Brush.Color;
    const QSize size = Image1->Bitmap().size();
    for (const TFill& f : FFills) {
        canvas.Brush.Color = f.Color;
        Fill(int(f.At.x() * size.width()), int(f.At.y() * size.height()));
    }
    canvas.Brush.Color = current;
    Image1->Repaint();
}

} // namespace vivido
