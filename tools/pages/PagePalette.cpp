#include "PagePalette.h"

#include <QString>

namespace PagePalette {

namespace {

struct SizeRow {
    int Width, Height;
    std::initializer_list<int> Pages;
};

// The pages were drawn at slightly different sizes; the program stretches each
// to its work area, so these sizes are part of the form and kept exactly.
const SizeRow SizeTable[] = {
    {640, 480, {6, 9, 10, 13, 15, 17, 19, 20, 25}},
    {641, 481, {1, 2, 3, 4, 5, 7, 16, 21, 22, 27}},
    {639, 479, {14, 29}},
    {638, 478, {24, 30}},
    {642, 480, {8}},
    {641, 483, {11}},
    {641, 482, {12}},
    {639, 481, {18}},
    {640, 478, {23}},
    {647, 483, {26}},
    {715, 488, {28}},
};

} // namespace

QSize PageSize(int pageNo) {
    for (const SizeRow& row : SizeTable)
        for (int n : row.Pages)
            if (n == pageNo) return QSize(row.Width, row.Height);
    return {};
}

QString PageName(int pageNo) {
    return QStringLiteral("G%1").arg(pageNo, 3, 10, QLatin1Char('0'));
}

} // namespace PagePalette
