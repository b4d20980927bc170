#pragma once

#include "Puzzle.h"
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
// the beep replaced by recorders.
struct TBoardRig {
    QWidget Panel;
    TTangram* Board = nullptr;
    QList<QPoint> CursorMoves;
    int Beeps = 0;
    int Solved = 0;

    explicit TBoardRig(const QString& figures = "fix_figures", int width = 500, int height = 375) {
        TSystem::Hooks().SetCursorPos = [this](int x, int y) { CursorMoves << QPoint(x, y); };
        TSystem::Hooks().MessageBeep = [this](unsigned type) { Beeps += type == 0 ? 1 : 1000; };
        Panel.setGeometry(20, 30, width, height);
        Board = new TTangram(&Panel, figures);
        Board->OnSolved = [this](QObject* sender) { Solved += sender == Board ? 1 : 1000; };
        Panel.show();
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

    void Press(Qt::MouseButton button, const TPoint& p) {
        QTest::mouseClick(Board, button, Qt::NoModifier, At(p));
    }
    void Move(const TPoint& p) { QTest::mouseMove(Board, At(p)); }

    void PickUp(int i, Qt::MouseButton button = Qt::LeftButton) { Press(button, Inside(Piece(i))); }

    // The pixel where piece i's pivot lies in the solved figure.
    TPoint PartPivot(int i) const {
        return {Place(i).X * Board->GridUnit, Place(i).Y * Board->GridUnit};
    }

    // Picks piece i up, carries it onto its own part turned and flipped as the
    // figure asks, and presses the left button there. Flip is the caller's.
    void Carry(int i, TPoint offset = {}, bool flip = true) {
        PickUp(i);
        const TPoint to{PartPivot(i).X + offset.X, PartPivot(i).Y + offset.Y};
        Move(to);
        const int turns = (8 - Place(i).Rotation % 8) % 8;
        for (int k = 0; k < turns; ++k)
            Press(Qt::RightButton, to);
        if (flip && Place(i).Flip > 0) Board->FlipSelected();
    }
    void Drop() { Press(Qt::LeftButton, Board->Pieces[Board->Selected].ScreenPivot); }
};
