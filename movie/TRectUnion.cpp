#include "TRectUnion.h"

#include <algorithm>
#include <utility>

namespace {

using TSpans = std::vector<std::pair<int, int>>; // left and right, sorted, apart

// The spans of the rectangles that cover the rows `top` to `bottom` (rectangles end at band
// edges, so a rectangle covers all the band or none of it). Touching spans join.
TSpans SpansOf(const std::vector<QRect>& rects, int top, int bottom) {
    TSpans spans;
    for (const QRect& r : rects)
        if (!r.isEmpty() && r.top() <= top && r.bottom() >= bottom)
            spans.emplace_back(r.left(), r.right());
    std::sort(spans.begin(), spans.end());
    TSpans joined;
    for (const auto& s : spans)
        if (!joined.empty() && s.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    return joined;
}

} // namespace

// A region is a list of bands of rows, each band its spans from left to right, and two bands
// one right below the other never have the same spans: cut at every rectangle's top and end,
// the bands come out in that form.
QRegion TRectUnion::Of(const std::vector<QRect>& rects) {
    std::vector<int> edges;
    for (const QRect& r : rects)
        if (!r.isEmpty()) edges.push_back(r.top()), edges.push_back(r.bottom() + 1);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> out;
    TSpans open;
    int openTop = 0, openEnd = 0; // rows [openTop, openEnd)
    auto close = [&] {
        for (const auto& [left, right] : open)
            out.emplace_back(QPoint(left, openTop), QPoint(right, openEnd - 1));
        open.clear();
    };
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        TSpans spans = SpansOf(rects, edges[k], edges[k + 1] - 1);
        if (!open.empty() && spans == open && openEnd == edges[k]) {
            openEnd = edges[k + 1];
            continue;
        }
        close();
        open = std::move(spans);
        openTop = edges[k];
        openEnd = edges[k + 1];
    }
    close();
    QRegion region;
    region.setRects(out.data(), int(out.size()));
    return region;
}
