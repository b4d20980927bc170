#pragma once

#include "TFigureChecker.h"
#include "TFigureCompiler.h"

#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

// The figure book's command line: compile the book into the figures text,
// check it on boards of every supported width, draw the contact sheet.
class TFigureTool {
public:
    // The board sizes the program meets: its work area on 800-wide and
    // smaller screens, on 1024 x 768 and on 1280 x 1024.
    static constexpr int BoardSizes[3][2] = {{500, 375}, {640, 480}, {800, 600}};
    // The number of figures the program ships.
    static constexpr int FigureCount = 130;

    static int Run(const QStringList& Arguments);

    TFigureTool();
    ~TFigureTool();

    // The play area every board size leaves, in grid units.
    TPlayArea Area() const;
    const std::vector<TPiece>& HomePieces() const;
    std::vector<TFigureRows> Compile(const std::vector<TBookFigure>& Book) const;

    // Puts the figures on every board; returns all problems, each prefixed
    // with the figure's number and name.
    QStringList Check(const std::vector<TFigureRows>& Figures, const QStringList& Names,
                      int OrderStride, std::vector<TSilhouette>* Silhouettes = nullptr);

    // The figures' silhouettes on the smallest board, in grid units.
    std::vector<TSilhouette> Silhouettes(const std::vector<TFigureRows>& Figures);

private:
    static void Load(TTangram& Board, const std::vector<TFigureRows>& Figures);
    static int Build(const QStringList& Arguments);
    static int CheckText(const QStringList& Arguments);
    static int Blind(const QStringList& Arguments);
    static int Usage();

    std::vector<std::unique_ptr<QWidget>> FPanels;
    std::vector<TTangram*> FBoards;
};
