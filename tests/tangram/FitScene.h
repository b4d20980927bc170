#pragma once

#include "TFitTest.h"
#include "TPiece.h"

#include <QList>
#include <vector>

// A board without a widget, for the fit test and what is built on it: the
// seven tans and the figures of data/make_fixtures.py on a 500-pixel board
// (8 pixels a grid unit, the tray from x 344), laid out with the same piece
// operations the board uses.

// One figure row: where a piece's pivot lies (grid units) and how it is
// turned (eighths anticlockwise) and flipped.
struct TFitPlace {
    int X = 0, Y = 0, Rotation = 0, Flip = 0;
    bool Used = true;
};
using TFitFigure = QList<TFitPlace>; // one per piece

namespace FitFigures {

inline constexpr TFitPlace Unused{0, 0, 0, 0, false};
inline const TFitFigure Plain{{32, 6}, {30, 22}, {30, 22}, {12, 12}, {12, 12}, {8, 32}, {24, 36}};
inline const TFitFigure Turned{{8, 8, -1, 0},  {20, 8, 2, 0},  {32, 8, 0, 1}, {10, 24, -7, 0},
                               {30, 26, 4, 0}, {10, 40, 2, 1}, Unused};
// A small part inside the lower large part, its hypotenuse and first corner
// on the large one's hypotenuse; deep: one unit lower, wholly inside.
inline const TFitFigure Nested{Unused, {12, 12, 6, 0}, Unused, Unused, {12, 12}, Unused, Unused};
inline const TFitFigure NestedDeep{Unused,   {12, 13, 6, 0}, Unused, Unused,
                                   {12, 12}, Unused,         Unused};
// Two large parts whose outlines cross.
inline const TFitFigure Crossing{Unused, Unused, Unused, {12, 12}, {12, 10}, Unused, Unused};
// The square's part in the right-angled corner of a large part.
inline const TFitFigure Cornered{Unused, Unused, Unused, {12, 12, 7, 0}, Unused, Unused, {15, 9}};
// Four parts around a hole a diamond's pivot can lie in.
inline const TFitFigure Hole{Unused, {16, 16}, {8, 16}, {12, 12}, {12, 20}, Unused, {30, 36}};
// A large part reaching over the tray's edge, across the other large piece's
// home place.
inline const TFitFigure Edge{Unused, Unused, Unused, {38, 16}, {12, 30}, Unused, Unused};

} // namespace FitFigures

struct TFitScene {
    static constexpr int Unit = 8;
    static constexpr int TrayLeft = 344;

    // The pieces text as shipped: tray place and corners about the pivot.
    struct TTan {
        TPoint Tray;
        QList<TPoint> Corners;
    };
    static inline const TTan Tans[7] = {
        {{9, 1}, {{-6, 0}, {6, 0}, {0, 6}}},               // medium triangle
        {{3, 8}, {{0, -4}, {4, 0}, {0, 4}}},               // small, right angle right
        {{15, 8}, {{0, -4}, {-4, 0}, {0, 4}}},             // small, right angle left
        {{9, 16}, {{-8, 0}, {0, -8}, {8, 0}}},             // large, right angle up
        {{9, 17}, {{-8, 0}, {0, 8}, {8, 0}}},              // large, right angle down
        {{5, 26}, {{-3, -6}, {3, 0}, {3, 6}, {-3, 0}}},    // parallelogram
        {{13, 29}, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}}}; // square

    // Tan i with its pivot on grid point (Place.X, Place.Y), turned and
    // flipped as a figure row asks, then Clockwise more steps.
    static TPiece Lying(int i, const TFitPlace& Place, int Clockwise = 0) {
        TPiece p;
        p.PointCount = static_cast<int32_t>(Tans[i].Corners.size());
        for (int k = 0; k < p.PointCount; ++k)
            p.Points[k] = Tans[i].Corners[k];
        p.Scale = Unit;
        p.Origin = {Place.X * Unit, Place.Y * Unit};
        p.Movable = p.Shown = true;
        TurnAndFlip(p, Place.Rotation, Place.Flip);
        for (int k = 0; k < Clockwise; ++k)
            RotateStep(p);
        UpdateScreen(p);
        return p;
    }
    static TPiece Home(int i) {
        return Lying(i, {TrayLeft / Unit + Tans[i].Tray.X, Tans[i].Tray.Y});
    }

    // Every piece at home; the figure's parts in piece order.
    explicit TFitScene(const TFitFigure& Figure) : FFigure(Figure) {
        for (int i = 0; i < 7; ++i) {
            Pieces.push_back(Home(i));
            if (Figure[i].Used) Targets.push_back(Lying(i, Figure[i]));
        }
    }

    // Piece i on its own part, moved by Offset grid units.
    TPiece OnOwnPart(int i, TPoint Offset = {}) const {
        TPiece p = Lying(i, FFigure[i]);
        MoveBy(p, Offset);
        return p;
    }
    TFitTest Fit() const { return {Pieces, Targets, TrayLeft}; }

    std::vector<TPiece> Pieces;
    std::vector<TPiece> Targets;

private:
    TFitFigure FFigure;
};
