#pragma once

#include <QImage>
#include <QtGlobal>
#include <vector>

// A page as palette indices (see PagePalette), row by row from the top left.
class TPageImage {
public:
    TPageImage() = default;
    TPageImage(int width, int height, quint8 fill);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    quint8 At(int x, int y) const { return FIndex[size_t(y) * FWidth + x]; }
    void Set(int x, int y, quint8 index) { FIndex[size_t(y) * FWidth + x] = index; }
    const std::vector<quint8>& Indices() const { return FIndex; }

    // The page in its palette colours, as Format_RGB32.
    QImage ToImage() const;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<quint8> FIndex;
};
