#pragma once

#include "TFigureBook.h"
#include "TPiece.h"
#include "TTangram.h"

#include <vector>

// The part of the board every supported width leaves for the figure, in grid
// units: corners lie at 0 <= x < Width and 0 <= y < Height.
struct TPlayArea {
    double Width = 0;
    double Height = 0;
};

using TFigureRows = std::vector<TFigPiece>;

// Turns the book into figure rows with the program's own piece model: each
// piece's corners are matched against the corners its tray piece takes for
// every turn and flip.
class TFigureCompiler {
public:
    TFigureCompiler(const std::vector<TPiece>& HomePieces, TPlayArea Area);

    // Raises EPlatformError naming the figure and piece whose corners match no
    // position of that piece.
    TFigureRows Compile(const TBookFigure& Figure) const;

private:
    struct TGridPiece {
        std::vector<TPoint> Corners;
        const TBookPiece* Source;
    };
    std::vector<TGridPiece> ToGrid(const TBookFigure& Figure) const;
    TPoint Offset(const TBookFigure& Figure, const std::vector<TGridPiece>& Grid) const;
    bool Match(int Index, const std::vector<TPoint>& Corners, int Turn, int Flip,
               TFigPiece& Row) const;

    std::vector<TPiece> FHome;
    TPlayArea FArea;
};
