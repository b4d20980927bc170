/*
 * Numbers the connected white areas of a picture and counts their pixels. The constructor scans
 * row by row and floods from each white pixel that has no label yet, so regions are numbered in
 * the order the scan meets them, and other pixels keep -1.
 */
#include "TRegionMap.h"

#include <utility>

namespace {

// The mask leaves the alpha byte out of the comparison.
bool IsWhite(const QImage& picture, int x, int y) {
    return (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

TRegionMap::TRegionMap(const QImage& picture)
    : FWidth(picture.width()), FHeight(picture.height()), FLabel(size_t(FWidth) * FHeight, -1) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            if (LabelAt(x, y) < 0 && IsWhite(rgb, x, y)) {
                FArea.push_back(0);
                Flood(rgb, x, y, int(FArea.size()) - 1);
                FWhite += FArea.back();
            }
}

void TRegionMap::Flood(const QImage& picture, int x, int y, int label) {
    // An explicit stack avoids recursion as deep as the region is large.
    std::vector<std::pair<int, int>> stack{{x, y}};
    FLabel[size_t(y) * FWidth + x] = label;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++FArea[label];
        // Diagonal neighbours do not connect, so a one-pixel slanting line still separates two
        // regions.
        const std::pair<int, int> next[] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= FWidth || ny >= FHeight) continue;
            int& slot = FLabel[size_t(ny) * FWidth + nx];
            if (slot >= 0 || !IsWhite(picture, nx, ny)) continue;
            // Labelling on push, not on pop, keeps a pixel from being stacked and counted twice.
            slot = label;
            stack.push_back({nx, ny});
        }
    }
}
