/*
 * Judges a finished page in three ways: the raw GIF bytes, the decoded pixels, and the page after
 * a stretch. The byte checks read fixed offsets, which holds because the writer's blocks have
 * fixed lengths. The pixel checks sort colours into five kinds and measure connected white regions
 * with TRegionMap. The stretch checks build such a map before and after and follow the big regions
 * from one to the other. Faults are gathered as text, and a check returns early where its later
 * steps would have nothing firm to stand on.
 */
#include "TPageCheck.h"

#include "StretchBlt.h"
#include "TRegionMap.h"

namespace {

// Measure uses these values as subscripts of its five counters, so a new kind needs a larger array
// there.
enum Kind { KWhite, KBlack, KDark, KLight, KOther };

// Equal channels are not enough to be a page grey: 0x80 lies between the two ranges and counts as
// KOther.
Kind KindOf(QRgb colour) {
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    if (r == 255 && g == 255 && b == 255) return KWhite;
    if (r == 0 && g == 0 && b == 0) return KBlack;
    if (r != g || g != b) return KOther;
    if (r >= 0x5B && r <= 0x7C) return KDark;
    if (r >= 0xB4 && r <= 0xC9) return KLight;
    return KOther;
}

int Word(const QByteArray& data, int at) {
    // Low byte first, so 0x80 0x02 reads as 640. The casts keep bytes from 0x80 up from turning
    // negative where char is signed.
    return quint8(data[at]) | (quint8(data[at + 1]) << 8);
}

QString Hex(int value) {
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0'));
}

bool GreyIn(const QByteArray& gif, int entry, int low, int high) {
    // The table follows the 13 bytes of header and screen descriptor, three bytes an entry; entry
    // 3 ends at byte 24.
    const int at = 13 + 3 * entry;
    const int r = quint8(gif[at]), g = quint8(gif[at + 1]), b = quint8(gif[at + 2]);
    return r == g && g == b && r >= low && r <= high;
}

// For each destination index, one source index that maps onto it.
std::vector<int> AxisSource(int src, int dst) {
    std::vector<int> source(dst);
    // Uses the same mapping as AxisSpans in BlackOnWhite.cpp. When shrinking, the division rounds
    // up to find the first source index that lands on d: from 5 to 2, d = 1 gives 3.
    for (int d = 0; d < dst; ++d)
        source[d] =
            dst >= src ? int(qint64(d) * src / dst) : int((qint64(d) * src + dst - 1) / dst);
    return source;
}

} // namespace

QStringList TPageCheck::CheckForm(const QByteArray& gif, const QSize& size) {
    // Header and screen, colour table, extension, image descriptor, then at least a code size, a
    // terminator and the trailer. This minimum of 46 bytes lets the checks below read their fixed
    // offsets without testing the length.
    if (gif.size() < 13 + 12 + 8 + 10 + 3) return {QStringLiteral("file too short for a page")};
    QStringList problems = CheckScreen(gif, size);
    problems += CheckBlocks(gif, size);
    return problems;
}

QStringList TPageCheck::CheckScreen(const QByteArray& gif, const QSize& size) {
    QStringList problems;
    if (!gif.startsWith("GIF89a")) problems << QStringLiteral("header is not GIF89a");
    if (Word(gif, 6) != size.width() || Word(gif, 8) != size.height())
        problems << QStringLiteral("logical screen %1x%2, expected %3x%4")
                        .arg(Word(gif, 6))
                        .arg(Word(gif, 8))
                        .arg(size.width())
                        .arg(size.height());
    if (quint8(gif[10]) != 0x91)
        problems << QStringLiteral("packed byte %1, expected 0x91").arg(Hex(quint8(gif[10])));
    if (gif[11] != 0 || gif[12] != 0) problems << QStringLiteral("background or aspect not 0");
    if (!GreyIn(gif, 0, 0x5B, 0x7C)) problems << QStringLiteral("entry 0 is not the dark grey");
    if (!GreyIn(gif, 1, 0xB4, 0xC9)) problems << QStringLiteral("entry 1 is not the light grey");
    if (!GreyIn(gif, 2, 0, 0)) problems << QStringLiteral("entry 2 is not black");
    if (!GreyIn(gif, 3, 255, 255)) problems << QStringLiteral("entry 3 is not white");
    return problems;
}

QStringList TPageCheck::CheckBlocks(const QByteArray& gif, const QSize& size) {
    const QByteArray control("\x21\xF9\x04\x00\x00\x00", 6);
    // Byte 31, the transparent index, is not compared, since it has no effect while the
    // transparency flag is off; byte 32 ends the extension.
    if (gif.mid(25, 6) != control || gif[32] != 0)
        return {QStringLiteral("no plain graphic control extension ahead of the image")};
    const int at = 33;
    if (gif[at] != 0x2C) return {QStringLiteral("image descriptor missing after the extension")};
    QStringList problems;
    if (Word(gif, at + 1) != 0 || Word(gif, at + 3) != 0 || Word(gif, at + 5) != size.width() ||
        Word(gif, at + 7) != size.height())
        problems << QStringLiteral("image does not cover the logical screen from 0,0");
    if (gif[at + 9] != 0) problems << QStringLiteral("image has a local table or is interlaced");
    if (gif[at + 10] != 2) problems << QStringLiteral("LZW minimum code size is not 2");
    // Hops from one length byte to the next until the zero that ends the chain. A length that
    // points past the end of the file also stops the loop.
    qsizetype pos = at + 11;
    while (pos < gif.size() && gif[pos] != 0)
        pos += 1 + quint8(gif[pos]);
    // The size test comes first: if the walk ran off the end it already fails, and gif[pos + 1] is
    // not read.
    if (pos + 2 != gif.size() || gif[pos + 1] != 0x3B)
        problems << QStringLiteral("the trailer does not follow the image and end the file");
    return problems;
}

TPageCheck::TStats TPageCheck::Measure(const QImage& page) {
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    qint64 count[5] = {0, 0, 0, 0, 0};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++count[KindOf(line[x])];
    }
    // Dividing by a hundredth of the pixel count gives per cent directly; a 640x480 page has a
    // total of 3072.
    const double total = double(rgb.width()) * rgb.height() / 100.0;
    TStats stats{count[KWhite] / total, count[KBlack] / total, count[KDark] / total,
                 count[KLight] / total, count[KOther] / total};
    const TRegionMap regions(rgb);
    int largest = 0;
    // INT_MAX gives way to the first area. Without any white region the result is 0, which
    // CheckPicture then reports as too small.
    stats.SmallestRegion = regions.Count() ? INT_MAX : 0;
    for (int i = 0; i < regions.Count(); ++i) {
        largest = qMax(largest, regions.Area(i));
        stats.SmallestRegion = qMin(stats.SmallestRegion, regions.Area(i));
        if (regions.Area(i) >= BigArea) ++stats.BigRegions;
    }
    if (regions.WhiteArea() > 0) stats.LargestShare = 100.0 * largest / regions.WhiteArea();
    return stats;
}

QStringList TPageCheck::CheckPicture(const QImage& page) {
    const TStats s = Measure(page);
    QStringList problems;
    // A single pixel of another colour is enough to fail, unlike the shares below, which have some
    // room.
    if (s.Other > 0) problems << QStringLiteral("colours outside the page palette");
    if (s.White < 84 || s.White > 97)
        problems << QStringLiteral("white %1 %, expected 84 to 97").arg(s.White, 0, 'f', 2);
    if (s.Black < 1 || s.Black > 11)
        problems << QStringLiteral("black %1 %, expected 1 to 11").arg(s.Black, 0, 'f', 2);
    if (s.DarkGrey >= 4 || s.LightGrey >= 4)
        problems << QStringLiteral("a grey covers 4 % or more");
    if (s.BigRegions < MinBigRegions)
        problems << QStringLiteral("%1 regions of %2+ pixels, expected at least %3")
                        .arg(s.BigRegions)
                        .arg(BigArea)
                        .arg(MinBigRegions);
    if (s.LargestShare > MaxRegionShare)
        problems
            << QStringLiteral("one region holds %1 % of the white").arg(s.LargestShare, 0, 'f', 1);
    if (s.SmallestRegion < MinRegionArea)
        problems << QStringLiteral("a white speck of %1 pixels").arg(s.SmallestRegion);
    return problems + CheckShading(page);
}

// Grey is allowed just as the soft edge of an outline, so a grey pixel needs a black one among its
// eight neighbours. The search ends at the first that has none, so at most one problem comes back.
QStringList TPageCheck::CheckShading(const QImage& page) {
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const Kind kind = KindOf(reinterpret_cast<const QRgb*>(rgb.constScanLine(y))[x]);
            if (kind != KDark && kind != KLight) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches =
                        rgb.valid(x + dx, y + dy) && KindOf(rgb.pixel(x + dx, y + dy)) == KBlack;
            if (!touches)
                return {QStringLiteral("grey pixel at %1,%2 away from any outline").arg(x).arg(y)};
        }
    return {};
}

namespace {

// What became of the page's regions: for each region of the stretched page,
// the big region of the page it came from (-1 when none), and whether pixels
// of two different big regions ended up in it.
struct TCorrespondence {
    std::vector<int> SourceOf;
    std::vector<char> Merged;
};

// Looks up, for each stretched pixel, one page pixel it came from and links the two regions.
// Pixels that are not white on both sides, or that come from a region under BigArea, say nothing
// and are skipped.
TCorrespondence Correspond(const TRegionMap& from, const TRegionMap& to) {
    const auto xs = AxisSource(from.Width(), to.Width());
    const auto ys = AxisSource(from.Height(), to.Height());
    TCorrespondence c{std::vector<int>(to.Count(), -1), std::vector<char>(to.Count(), 0)};
    for (int y = 0; y < to.Height(); ++y)
        for (int x = 0; x < to.Width(); ++x) {
            const int label = to.LabelAt(x, y);
            const int source = from.LabelAt(xs[x], ys[y]);
            if (label < 0 || source < 0 || from.Area(source) < TPageCheck::BigArea) continue;
            int& known = c.SourceOf[label];
            // The first source found in row order stays as the owner; a different one later marks
            // the region as merged but does not replace it.
            if (known < 0) known = source;
            if (known != source) c.Merged[label] = 1;
        }
    return c;
}

} // namespace

// Adds up what is left of each big region and counts its sizeable pieces. Small regions of the
// page may vanish or join without a report.
QStringList TPageCheck::CheckStretch(const QImage& page, const QImage& stretched) {
    const TRegionMap from(page), to(stretched);
    const TCorrespondence c = Correspond(from, to);
    const QString at = QStringLiteral(" at %1x%2").arg(to.Width()).arg(to.Height());
    // The ratio of the two areas: 640x480 to 500x375 gives about 0.61.
    const double scale = double(to.Width()) * to.Height() / (double(from.Width()) * from.Height());
    QStringList problems;
    std::vector<qint64> kept(from.Count(), 0);
    std::vector<int> bigPieces(from.Count(), 0);
    for (int label = 0; label < to.Count(); ++label) {
        if (c.Merged[label]) problems << "big regions run into one" + at;
        if (c.SourceOf[label] < 0) continue;
        kept[c.SourceOf[label]] += to.Area(label);
        // A piece counts from 100 pixels, or fewer when the page shrinks: about 61 at a scale of
        // 0.61. Enlarging does not raise the limit.
        if (to.Area(label) >= BigArea / 2 * qMin(1.0, scale)) ++bigPieces[c.SourceOf[label]];
    }
    for (int i = 0; i < from.Count(); ++i) {
        if (from.Area(i) < BigArea) continue;
        const QString region = QStringLiteral("a region of %1 pixels").arg(from.Area(i));
        // At a scale of 0.61 a region of 200 pixels must keep about 31 of the 122 expected.
        if (kept[i] < 0.25 * scale * from.Area(i)) problems << region + " shrinks away" + at;
        if (bigPieces[i] > 1) problems << region + " splits in two" + at;
    }
    return problems;
}

QImage TPageCheck::Stretched(const QImage& page, const QSize& size) {
    QImage out(size, QImage::Format_RGB888);
    out.fill(Qt::white);
    // A failed stretch returns a null image, which CheckStretchTo must test before it compares
    // regions.
    if (!StretchBlt(out, 0, 0, size.width(), size.height(), page, 0, 0, page.width(), page.height(),
                    SRCCOPY))
        return {};
    return out;
}

QStringList TPageCheck::CheckStretchTo(const QImage& page, const QSize& size) {
    const QImage stretched = Stretched(page, size);
    if (stretched.isNull())
        return {QStringLiteral("the stretch to %1x%2 fails").arg(size.width()).arg(size.height())};
    return CheckStretch(page, stretched);
}
