#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

// The checks a page must pass before it ships. Each returns the problems
// found, in words an author can act on; an empty list means the page passes.
class TPageCheck {
public:
    // Shares of the pixels, in per cent, and the regions a press can fill.
    struct TStats {
        double White = 0, Black = 0, DarkGrey = 0, LightGrey = 0, Other = 0;
        int BigRegions = 0;      // white regions of at least BigArea pixels
        double LargestShare = 0; // the largest region's share of the white, per cent
        int SmallestRegion = 0;  // area of the smallest white region
    };

    static constexpr int BigArea = 200;
    static constexpr int MinBigRegions = 8;
    static constexpr double MaxRegionShare = 70.0;
    static constexpr int MinRegionArea = 40;

    // The bytes of the file against the one GIF89a form, with the screen of the given size.
    static QStringList CheckForm(const QByteArray& gif, const QSize& size);

    // Colours, shares, edge shading and regions of the decoded page.
    static QStringList CheckPicture(const QImage& page);
    static TStats Measure(const QImage& page);

    // The page after the black-on-white stretch: no two big regions run into
    // one, none shrinks away (to under a quarter of its stretched area) and
    // none splits into two sizeable parts (a press would fill only one).
    static QStringList CheckStretch(const QImage& page, const QImage& stretched);

    // The same after the platform's own stretch of the page onto a bitmap of the given size.
    static QStringList CheckStretchTo(const QImage& page, const QSize& size);
    static QImage Stretched(const QImage& page, const QSize& size);

private:
    static QStringList CheckScreen(const QByteArray& gif, const QSize& size);
    static QStringList CheckBlocks(const QByteArray& gif, const QSize& size);
    static QStringList CheckShading(const QImage& page);
};
