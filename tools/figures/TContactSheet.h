#pragma once

#include "TFigureChecker.h"

#include <QImage>
#include <QStringList>
#include <vector>

// All silhouettes on one image for review: a grid of cells, each showing the
// play area in the board's colours with the figure's number and name.
class TContactSheet {
public:
    static constexpr int Columns = 10;
    static constexpr int PixelsPerUnit = 5;

    static QImage Draw(const std::vector<TSilhouette>& Silhouettes, const QStringList& Names,
                       TPlayArea Area);
};
