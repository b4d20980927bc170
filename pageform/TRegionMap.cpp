/*
 * Labels the white regions of a picture without visiting pixels one neighbour at a time. Each row
 * is cut into white runs, runs that touch across rows are joined in a union-find forest, and each
 * tree then gets one label, written to its pixels while the areas are summed. Labels count up from
 * 0 in the order the scan first meets the regions.
 */
#include "TRegionMap.h"

#include <numeric>

namespace {

// A horizontal run of white pixels on one row, x0 to x1 inclusive.
struct TRun {
    int Y, X0, X1;
};

std::vector<TRun> WhiteRuns(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<TRun> runs;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask leaves out the top byte, so only the three colour channels decide.
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) continue;
            const int start = x;
            while (x + 1 < rgb.width() && (line[x + 1] & 0xFFFFFF) == 0xFFFFFF)
                ++x;
            runs.push_back({y, start, x});
        }
    }
    return runs;
}

// Halves the path while climbing, so parent changes even on a lookup.
int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Joins every run with the runs of the row above that it touches side by side.
std::vector<int> JoinRuns(const std::vector<TRun>& runs) {
    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    size_t above = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TRun& run = runs[i];
        // Works because runs come sorted by row, then by X0. The index stays at the first run of
        // the row above, since a wide run there may touch several here.
        while (above < i && runs[above].Y < run.Y - 1)
            ++above;
        for (size_t j = above; j < i && runs[j].Y == run.Y - 1 && runs[j].X0 <= run.X1; ++j)
            if (runs[j].X1 >= run.X0) parent[Root(parent, int(j))] = Root(parent, int(i));
    }
    return parent;
}

} // namespace

TRegionMap::TRegionMap(const QImage& picture)
    : FWidth(picture.width()), FHeight(picture.height()), FLabel(size_t(FWidth) * FHeight, -1) {
    const std::vector<TRun> runs = WhiteRuns(picture);
    std::vector<int> parent = JoinRuns(runs);
    std::vector<int> labelOfRoot(runs.size(), -1);
    for (size_t i = 0; i < runs.size(); ++i) {
        int& label = labelOfRoot[Root(parent, int(i))];
        if (label < 0) {
            label = int(FArea.size());
            FArea.push_back(0);
        }
        const TRun& run = runs[i];
        std::fill_n(FLabel.begin() + qsizetype(run.Y) * FWidth + run.X0, run.X1 - run.X0 + 1,
                    label);
        FArea[label] += run.X1 - run.X0 + 1;
        FWhite += run.X1 - run.X0 + 1;
    }
}
