#pragma once

#include "Puzzle.h"
#include "TSettings.h"
#include "TSystem.h"

#include <QList>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <memory>

namespace QTest {
template <> inline char* toString(const TPoint& p) {
    return qstrdup(QByteArray("(" + QByteArray::number(p.X) + "," + QByteArray::number(p.Y) + ")"));
}
} // namespace QTest

// A board on its own panel, shown on the offscreen screen, with the cursor and
// the beep replaced by recorders. Drops are exact unless a test sets
// forgiving on: the fit test's own behaviour is what most tests look at.
struct TBoardRig {
    static void SetForgiving(bool on) {
        TSettings s = TSettings::Current();
        s.ForgivingDrop = on;
        TSettings::SetCurrent(s);
    }

    QWidget Panel;
    TTangram* Board = nullptr;
    QList<QPoint> CursorMoves;
    int Beeps = 0;
    int Solved = 0;

    explicit TBoardRig(const QString& figures = "fix_figures", int width = 500, int height = 375,
                       bool forgiving = false) {
        TSettings::SetCurrent(TSettings());
        SetForgiving(forgiving);
        TSystem::Hooks().SetCursorPos = [this](int x, int y) { CursorMoves << QPoint(x, y); };
        TSystem::Hooks().MessageBeep = [this](unsigned type) { Beeps += type == 0 ? 1 : 1000; };
        Panel.setGeometry(20, 30, width, height);
        Board = new TTangram(&Panel, figures);
        Board->OnSolved = [this](QObject* sender) { Solved += sender == Board ? 1 : 1000; };
        Panel.show();
        if (!QTest::qWaitForWindowExposed(&Panel)) qWarning("board not exposed");
    }
    ~TBoardRig() { TSystem::RestoreDefaults(); }

    TPiece& Piece(int i) { return Board->Pieces[i]; }
    const TFigPiece& Place(int i) const { return Board->Figures[Board->FigureIndex].Items[i]; }

    static QPoint At(const TPoint& p) { return {p.X, p.Y}; }

    // A point strictly inside the piece: the mean of its corners.
    static TPoint Inside(const TPiece& piece) {
        int64_t x = 0, y = 0;
        for (int i = 0; i < piece.PointCount; ++i)
            x += piece.ScreenPoints[i].X, y += piece.ScreenPoints[i].Y;
        return {int32_t(x / piece.PointCount), int32_t(y / piece.PointCount)};
    }

    // Mouse input as the window system delivers it: to the window, which
    // hands it to the widget under the pointer.
    static void Press(QWidget* board, Qt::MouseButton button, const TPoint& p) {
        QTest::mouseClick(board->window()->windowHandle(), button, Qt::NoModifier,
                          board->mapTo(board->window(), At(p)));
    }
    static void Move(QWidget* board, const TPoint& p) {
        QTest::mouseMove(board->window()->windowHandle(), board->mapTo(board->window(), At(p)));
    }
    void Press(Qt::MouseButton button, const TPoint& p) { Press(Board, button, p); }
    void Move(const TPoint& p) { Move(Board, p); }

    void PickUp(int i, Qt::MouseButton button = Qt::LeftButton) { Press(button, Inside(Piece(i))); }

    // The pixel where piece i's pivot lies in the solved figure.
    TPoint PartPivot(int i) const {
        return {Place(i).X * Board->GridUnit, Place(i).Y * Board->GridUnit};
    }

    // Picks piece i up and carries it onto its own part, turned and flipped as
    // the figure asks; offset is in grid units from the part's pivot.
    void Carry(int i, TPoint offset = {}, bool flip = true) {
        PickUp(i);
        const int g = Board->GridUnit;
        const TPoint to{PartPivot(i).X + offset.X * g, PartPivot(i).Y + offset.Y * g};
        Move(to);
        const int turns = (8 - Place(i).Rotation % 8) % 8;
        for (int k = 0; k < turns; ++k)
            Press(Qt::RightButton, to);
        if (flip && Place(i).Flip > 0) Board->FlipSelected();
    }
    void Drop() { Press(Qt::LeftButton, Board->Pieces[Board->Selected].ScreenPivot); }
    // Ends a carry as a child would: over the tray a refused drop goes home.
    void PutBack() {
        Move({Board->TrayLeft + 2 * Board->GridUnit, Board->height() - 2});
        Drop();
    }
};
