#pragma once

#include "TFigureChecker.h"

#include <QImage>
#include <QStringList>
#include <vector>

// All silhouettes on one image for review: a grid of cells, each showing the
// play area in the board's colours with the figure's number and name.
struct TSheetLayout {
    int Columns = 10;
    int PixelsPerUnit = 5;
    int FontPixels = 13;
    bool Bold = false;
    // Room for names that wrap onto a second line.
    int LabelLines = 1;
    // A font compiled into the tool; empty for the platform's default.
    const char* Font = "";
};

class TContactSheet {
public:
    using TLayout = TSheetLayout;
    // The review sheet: ten columns, the names in small print.
    static constexpr TLayout Review{};
    // The sheet the help program shows: narrower, with names a child's
    // parent reads at a glance.
    static constexpr TLayout Help{6, 3, 15, true, 2, ":/res/FONT/ANDIKA-BOLD"};
    // The naming test's sheet: few to a row and large, so that ears, beaks
    // and wheels still show once the sheet is cut in strips for a viewer.
    static constexpr TLayout Blind{5, 8, 20};

    static QImage Draw(const std::vector<TSilhouette>& Silhouettes, const QStringList& Names,
                       TPlayArea Area, TLayout Layout = Review);
};
