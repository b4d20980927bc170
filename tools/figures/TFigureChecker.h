#pragma once

#include "TFigureCompiler.h"
#include "TTangram.h"

#include <QString>
#include <QStringList>
#include <vector>

// A figure's silhouette in grid units of the board: one polygon per part.
using TSilhouette = std::vector<std::vector<TPoint>>;

// Checks figures on a real board with the program's own pieces, silhouette
// parts and fit test. The board must hold the figures under test.
class TFigureChecker {
public:
    static constexpr int OrderCount = 5040;
    static constexpr double CentreSlack = 3.0;
    static constexpr double Margin = 2.0;

    explicit TFigureChecker(TTangram& Board);

    // Every problem of figure Index (0-based): a part outside the play area,
    // parts overlapping, a silhouette not joined along its outline, an off
    // centre or cramped figure, and any order among those sampled (every
    // OrderStride-th of the 5040, and the last) in which dropping each piece
    // on its own part fails or the solved event is not raised exactly once.
    QStringList CheckFigure(int Index, int OrderStride);

    // Figures whose silhouettes are alike (equal after a shift, a quarter
    // turn or a mirror).
    static QStringList CheckDistinct(const std::vector<TSilhouette>& Silhouettes,
                                     const QStringList& Names);

    // The current figure's parts in grid units.
    TSilhouette Silhouette() const;

    TPlayArea Area() const;

private:
    QStringList CheckPlacement() const;
    QStringList CheckOverlapAndJoin() const;
    QString CheckOrders(int OrderStride);
    QString SolveInOrder(const std::vector<TPiece>& Solved, const std::vector<int>& Order);

    TTangram& FBoard;
    int FSolvedEvents = 0;
};
