#pragma once

#include "PageColours.h"

#include <QRgb>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>

// The shipped pages: their number, sizes and names (the colours are in
// PageColours.h, shared with the program).
namespace PagePalette {

constexpr int PageCount = 30;

// The exact logical screen of page n (1..30); an empty size outside that range.
QSize PageSize(int pageNo);

// "G001" .. "G030".
QString PageName(int pageNo);

} // namespace PagePalette
