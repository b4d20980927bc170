/*
 * Turns one book figure into seven piece rows, each a pivot, a turn and a flip. Compile scales and
 * rounds the book's corners to grid units, shifts them to their place on the board, then has Match
 * look for the position in which the home piece of the same index has exactly those corners. The
 * shift comes first because the pivots Match finds are in the coordinates of the corners it gets.
 */
#include "TFigureCompiler.h"

#include "EPlatformError.h"

#include <algorithm>
#include <cmath>

TFigureCompiler::TFigureCompiler(const std::vector<TPiece>& HomePieces, TPlayArea Area)
    : FHome(HomePieces), FArea(Area) {
    if (FHome.size() != 7)
        throw EPlatformError(
            QStringLiteral("The book needs 7 pieces, the pieces text has %1").arg(FHome.size()));
}

std::vector<TFigureCompiler::TGridPiece> TFigureCompiler::ToGrid(const TBookFigure& Figure) const {
    std::vector<TGridPiece> grid;
    for (const TBookPiece& p : Figure.Pieces) {
        // Source points into Figure.Pieces, so the grid must not outlive the figure, and p has to
        // be a reference: the address of a loop copy would dangle.
        TGridPiece g{{}, &p};
        for (const auto& [x, y] : p.Corners)
            g.Corners.push_back(
                {int32_t(std::lround(x * Figure.Unit())), int32_t(std::lround(y * Figure.Unit()))});
        grid.push_back(g);
    }
    return grid;
}

// Without an explicit place the figure's bounding box is centred in the play
// area, to the nearest grid unit.
TPoint TFigureCompiler::Offset(const TBookFigure& Figure,
                               const std::vector<TGridPiece>& Grid) const {
    if (Figure.HasAt) return {Figure.AtX, Figure.AtY};
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const TGridPiece& g : Grid)
        for (const TPoint& c : g.Corners) {
            x0 = std::min(x0, c.X), x1 = std::max(x1, c.X);
            y0 = std::min(y0, c.Y), y1 = std::max(y1, c.Y);
        }
    // Adding 0.5 before floor rounds a half upwards, below zero too: a width of 40 with corners
    // from 3 to 10 gives floor(20 - 6.5 + 0.5) = 14, so the figure spans 17 to 24.
    return {int32_t(std::floor(FArea.Width / 2 - (x0 + x1) / 2.0 + 0.5)),
            int32_t(std::floor(FArea.Height / 2 - (y0 + y1) / 2.0 + 0.5))};
}

bool TFigureCompiler::Match(int Index, const std::vector<TPoint>& Corners, int Turn, int Flip,
                            TFigPiece& Row) const {
    TPiece p;
    AssignPiece(p, FHome[Index]);
    TurnAndFlip(p, Turn, Flip);
    if (p.PointCount != int(Corners.size())) return false;
    auto key = [](const TPoint& a, const TPoint& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; };
    std::vector<TPoint> want = Corners;
    std::sort(want.begin(), want.end(), key);
    for (int k = 0; k < p.PointCount; ++k) {
        // The pivot that puts point k on the first wanted corner: a point 2 to the right of the
        // piece's pivot and a corner at (5, 7) give pivot (3, 7). Each k is tried, and both lists
        // are sorted, so the book may list the corners from any start and in either direction.
        const TPoint pivot{Corners[0].X - (p.Points[k].X - p.Pivot.X),
                           Corners[0].Y - (p.Points[k].Y - p.Pivot.Y)};
        std::vector<TPoint> got;
        for (int j = 0; j < p.PointCount; ++j)
            got.push_back(
                {pivot.X + p.Points[j].X - p.Pivot.X, pivot.Y + p.Points[j].Y - p.Pivot.Y});
        std::sort(got.begin(), got.end(), key);
        if (got == want) {
            Row = {true, pivot.X, pivot.Y, Turn, Flip, TTangram::PieceColors[1]};
            return true;
        }
    }
    return false;
}

TFigureRows TFigureCompiler::Compile(const TBookFigure& Figure) const {
    std::vector<TGridPiece> grid = ToGrid(Figure);
    const TPoint at = Offset(Figure, grid);
    TFigureRows rows(7);
    for (int i = 0; i < 7; ++i) {
        for (TPoint& c : grid[i].Corners)
            AddPoint(c, at);
        const TBookPiece& src = *grid[i].Source;
        bool found = false;
        if (src.Forced) {
            found = Match(i, grid[i].Corners, src.Turn, src.Flip, rows[i]);
        } else {
            // Plain turns come before flipped ones, so a symmetrical piece gets the lowest turn
            // that fits and is flipped only when no plain turn does.
            for (int flip = 0; flip <= 1 && !found; ++flip)
                for (int turn = 0; turn < 8 && !found; ++turn)
                    found = Match(i, grid[i].Corners, turn, flip, rows[i]);
        }
        if (!found)
            throw EPlatformError(QStringLiteral("line %1: the corners of %2 in %3 match no %4")
                                     .arg(src.Line)
                                     .arg(TFigureBook::PieceNames[i], Figure.Name,
                                          src.Forced ? "position with that turn and flip"
                                                     : "position of that piece"));
    }
    return rows;
}
