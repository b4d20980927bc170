#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

// The region a set of rectangles covers, made in one pass: adding rectangles to a
// region one by one merges the whole region again on each.
class TRectUnion {
public:
    static QRegion Of(const std::vector<QRect>& rects);
};
