#pragma once

#include "TColor.h"
#include "TFitTest.h"
#include "TPaintBox.h"
#include "TPiece.h"
#include "TPieceGlide.h"

#include <QElapsedTimer>
#include <QTimer>

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QObject;
class TPuzzleFile;

// Where piece i lies in one figure's solution, and its colour there.
struct TFigPiece {
    bool Used = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Rotation = 0;
    int32_t Flip = 0;
    TColor Color = 0;
};

// One figure: an entry per piece of the pieces resource, in its order.
class TFigpieces {
public:
    std::vector<TFigPiece> Items;
};

using TNotifyEvent = std::function<void(QObject* Sender)>;

// The tangram board: the play area with the figure's silhouette on the left,
// the tray with the pieces on the right. Every change invalidates the board;
// it is painted only when the platform asks.
class TTangram : public TPaintBox {
public:
    // Reads the puzzle resources and sets up figure 0 on a board that fills
    // Panel. Raises the reader's errors when a resource is missing or shorter
    // than its counts; the board is then not created.
    explicit TTangram(QWidget* Panel, const QString& FiguresName = DefaultFigures);
    ~TTangram() override;

    // Where the tray begins before it is put on the grid: 7 x Width / 10
    // rounded half to even.
    static int32_t SplitPoint(int Width);

    static inline const QString DefaultFigures = QStringLiteral("tangram_tan");

    TNotifyEvent OnSolved;
    uint8_t OutlineStyle = 0;
    std::vector<TPiece> Pieces;
    std::vector<TPiece> HomePieces;
    std::vector<TFigpieces> Figures;
    std::vector<TPiece> Targets;
    int32_t PlacedCount = 0;
    int32_t Selected = -1;
    int32_t GridUnit = 0;
    int32_t TrayLeft = 0;
    int32_t FigureCount = 0;
    int32_t PieceCount = 0;
    int32_t FigureIndex = 0;

    void LoadFigures();
    void LoadPieces(const QString& Name);
    void ResetPieces();
    void SetupFigure();
    void ShowSolution();
    void NextFigure();
    void PrevFigure();
    // Any style other than 0 draws the grey outline.
    void SetOutlineStyle(uint8_t Value);

    // The board was given a new size: the grid unit and the tray follow it, and every piece
    // keeps its grid place, a piece in the tray its place there; the carried piece stays in
    // hand, the pointer on it.
    void Resized();

    // Whether the carried piece may be dropped where it lies; changes nothing.
    bool CanDrop() const;
    // The fit test over the board as it lies now; valid while the board's
    // lists are not rebuilt.
    TFitTest FitTest() const { return {Pieces, Targets, TrayLeft}; }
    void FlipSelected();
    // Turns the carried piece 45 degrees clockwise (Steps > 0) or
    // anticlockwise; with none carried, the piece last picked up if it is
    // still in the tray. Returns whether a piece turned.
    bool TurnSelected(int Steps = 1);
    // Mouse wheel: one anticlockwise step per notch up (120ths of a notch
    // add up across events), clockwise down; only a carried piece turns.
    void Wheel(int AngleDelta);

    // A finger on the board: a tap picks a piece up, a move carries it, the
    // lift after a move drops it; a tap on the carried piece turns it.
    void TouchDown(int X, int Y);
    void TouchMove(int X, int Y);
    void TouchUp(int X, int Y);
    // A finger moved less than this (pixels) has not moved.
    static constexpr int TouchSlop = 10;

    // One hint (see THint), shown as a glide of about half a second; a carried
    // piece goes home first. Returns whether anything moved.
    bool Hint();
    bool Gliding() const { return FGlideTimer.isActive(); }
    // Ends a glide at once: the piece lies where it was going, counted.
    void FinishGlide();
    static constexpr int GlideMilliseconds = 500;
    // The glide's outline as the next paint draws it (benchmarks, tests).
    QPolygonF GlideOutline() const;

    // The silhouette parts of figure F, built as SetupFigure builds Targets,
    // without changing the board.
    std::vector<TPiece> FigureParts(int32_t F) const;

    // The board's mouse handling, reachable for callers that drive the game
    // without a window system.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

    // PieceColors (0 to 11), then OutlineColors[0] and [1].
    static constexpr TColor Colors[14] = {0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF,
                                          0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF,
                                          0x00FFFF, 0x00FFFF, 0xFFFFFF, 0x808080};
    static constexpr int PieceColorCount = 12;
    static constexpr const TColor* PieceColors = Colors;
    static constexpr const TColor* OutlineColors = Colors + PieceColorCount;
    static constexpr TColor PlayAreaColor = 0x333333;
    static constexpr TColor TrayColor = 0xE3D082;
    static constexpr TColor SilhouetteColor = 0xFFFFFF;

protected:
    void Paint() override;
    bool event(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void LayOut(int Width);
    void ReadPiece(TPuzzleFile& File, const QString& Name, int Index);
    void ReadFigure(TPuzzleFile& File, TFigpieces& Figure);
    void PlaceOnFigure(TPiece& Piece, const TFigPiece& Place) const;
    void Regrid(TPiece& Piece, int32_t OldUnit, int32_t OldTray, bool InTray) const;
    void PickUp(TMouseButton Button, int X, int Y);
    void Drop(const TPoint& Pointer);
    void CancelGlide();
    int32_t PieceAt(const TPoint& At) const;

    QString FFiguresName;
    int32_t FLastPicked = -1;
    int FWheelRest = 0;
    struct TTouch {
        bool Down = false, Moved = false, Picked = false;
        TPoint Start, Grab; // Grab: the pivot less the finger, at the start
    } FTouch;
    int32_t FGlidePiece = -1;
    bool FGlidePlaces = false;
    TPieceGlide FGlide;
    QElapsedTimer FGlideClock;
    QTimer FGlideTimer;
};
