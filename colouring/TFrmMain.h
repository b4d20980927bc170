#pragma once

#include "ControlTypes.h"
#include "TColor.h"
#include "TFillHistory.h"
#include "TMainForm.h"
#include "TPagePrinter.h"
#include "TPanelCommand.h"
#include "TTeacherPages.h"

#include <QDateTime>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <vector>

class QObject;
class TImage;

namespace vivido {

// The ten fill colours, numbered 1 to 10 as the panel's colour commands are.
struct TPaintColors {
    static constexpr int Count = TPanelCommand::Colour10 - TPanelCommand::Colour1 + 1;
    TColor Values[Count];
    constexpr TColor operator[](int n) const { return Values[n - 1]; }
};

// Vivido's main window: the shared shell with the page image in the work area.
// The fill colour is the brush colour of Image1's canvas.
class TFrmMain : public TMainForm {
public:
    explicit TFrmMain(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;

    static constexpr int PageCount = 30;
    static constexpr TPaintColors PaintColors{{
        0x0000FF, // red
        0x007FFF, // orange
        0x663570, // plum
        0xA1500A, // blue
        0xC99B91, // lavender
        0xDFC0FB, // pink
        0x00FFFF, // yellow
        0x2CA033, // green
        0xE5D38B, // light blue
        0xFFFFFF, // white
    }};

    int32_t PageNo() const { return FPageNo; }
    // The shipped pages and then the teacher's own.
    int PageTotal() const { return PageCount + FTeacherPages.Count(); }
    const TTeacherPages& TeacherPages() const { return FTeacherPages; }
    const TFillHistory& History() const { return FHistory; }

    // Reads page PageNo from the resources (after the shipped ones, from the
    // teacher's pages) and draws it over the whole of Image1; the fills of the
    // page before can no longer be undone. A shipped page that is missing or
    // cannot be decoded raises the error and leaves Image1's picture as it
    // was; a teacher's page that cannot be one is dropped from the book and
    // the next page in the direction of travel is shown instead.
    void ShowPage();
    void PrevPage();
    void NextPage();
    void SetPaintColor(TColor color);
    void StartBook();
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Takes back the last fill on this page; false when the page is as shown.
    bool UndoFill();
    // Keeps the coloured page as a PNG in the pictures folder; the panel shows
    // how it went, details of a failure go to standard error.
    bool SavePage();
    // Prints the coloured page on the default printer, the same way.
    bool PrintPage();

    // Seams for tests: what a print and a save are handed to, and the clock
    // that names a saved picture.
    std::function<TPagePrinter::TResult(const QImage&)> PrintPicture = TPagePrinter::PrintOnDefault;
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // The panel's clips that hold the save and print buttons and show how they went.
    static constexpr const char* SaveClip = "save_mc";
    static constexpr const char* PrintClip = "print_mc";

    static TProgramInfo ProgramInfo();

protected:
    void CreateWorkArea() override;
    void InitWorkState() override;
    void DoCommand(int code) override;
    void WorkAreaResized() override;

private:
    void DrawPage();
    bool Fill(int X, int Y);
    void ShowShippedPage();
    void ShowTeacherPage();
    void Confirm(const char* clip, bool ok);

    // The fills made on the page shown, at their places as parts of the page's width and
    // height: a work area of a new size gets the same page coloured the same way.
    struct TFill {
        QPointF At;
        TColor Color;
    };
    std::vector<TFill> FFills;
    int32_t FPageNo = 0;
    int FDirection = 1; // the way the last page step went
    TFillHistory FHistory;
    TTeacherPages FTeacherPages;
};

} // namespace vivido
