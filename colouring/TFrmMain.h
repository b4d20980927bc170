#pragma once

#include "ControlTypes.h"
#include "TColor.h"
#include "TMainForm.h"

#include <QPointF>
#include <cstdint>
#include <vector>

class QObject;
class TImage;

namespace vivido {

// The ten fill colours, numbered 1 to 10 as the panel's colour commands are.
struct TPaintColors {
    static constexpr int Count = 10;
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

    // Reads page PageNo from the resources and draws it over the whole of
    // Image1. A page that is missing or cannot be decoded raises the error and
    // leaves Image1's picture as it was.
    void ShowPage();
    void PrevPage();
    void NextPage();
    void SetPaintColor(TColor color);
    void StartBook();
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    static TProgramInfo ProgramInfo();

protected:
    void CreateWorkArea() override;
    void InitWorkState() override;
    void DoCommand(int code) override;
    void WorkAreaResized() override;

private:
    void DrawPage();
    void Fill(int X, int Y);

    // The fills made on the page shown, at their places as parts of the page's width and
    // height: a work area of a new size gets the same page coloured the same way.
    struct TFill {
        QPointF At;
        TColor Color;
    };
    std::vector<TFill> FFills;
    int32_t FPageNo = 0;
};

} // namespace vivido
