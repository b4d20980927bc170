#pragma once

#include <QImage>
#include <vector>

// The white regions of a picture, as a press of the fill finds them: pixels of
// exactly white joined through horizontal and vertical neighbours.
class TRegionMap {
public:
    explicit TRegionMap(const QImage& picture);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // The region of a pixel, or -1 for a pixel that is not white.
    int LabelAt(int x, int y) const { return FLabel[size_t(y) * FWidth + x]; }
    int Count() const { return int(FArea.size()); }
    int Area(int label) const { return FArea[label]; }
    qint64 WhiteArea() const { return FWhite; }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<int> FLabel;
    std::vector<int> FArea;
    qint64 FWhite = 0;
};
