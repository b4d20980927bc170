#pragma once

#include <QImage>
#include <QStringList>

// Small 24-bit pictures written as rows of characters, one character a pixel.
namespace ascii {

struct TInk {
    char Symbol;
    QRgb Rgb;
};

// '4' is what dark grey AND light grey give (0x66 & 0xC0).
inline constexpr TInk Inks[] = {
    {'#', 0x000000}, {'.', 0xFFFFFF}, {'d', 0x666666}, {'l', 0xC0C0C0}, {'4', 0x404040},
    {'r', 0xFF0000}, {'y', 0xFFFF00}, {'c', 0x00FFFF}, {'g', 0x00FF00}, {'b', 0x0000FF},
};

inline QImage Picture(const QStringList& rows) {
    const int w = rows.isEmpty() ? 0 : rows.first().size();
    QImage image(w, rows.size(), QImage::Format_RGB888);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < w; ++x) {
            QRgb rgb = 0x123456; // an ink the table lacks shows up as '?'
            for (const TInk& ink : Inks)
                if (ink.Symbol == rows[y][x].toLatin1()) rgb = ink.Rgb;
            image.setPixel(x, y, rgb | 0xFF000000);
        }
    return image;
}

inline QStringList Rows(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            char symbol = '?';
            for (const TInk& ink : Inks)
                if (ink.Rgb == (image.pixel(x, y) & 0xFFFFFF)) symbol = ink.Symbol;
            row += QChar(symbol);
        }
        rows << row;
    }
    return rows;
}

} // namespace ascii
