/*
 * Draws a numbered grid of filled silhouettes into one QImage. Draw sizes the sheet from the play
 * area, the layout and the number of figures, then fills cells left to right and top to bottom.
 * Corners and area come in grid units, which PixelsPerUnit turns into pixels.
 */
#include "TContactSheet.h"

#include "TTangram.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>

namespace {

// TColor keeps red in its low byte, so 0x0000FF becomes pure red.
QColor FromBgr(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

QImage TContactSheet::Draw(const std::vector<TSilhouette>& Silhouettes, const QStringList& Names,
                           TPlayArea Area, TLayout Layout) {
    const int PixelsPerUnit = Layout.PixelsPerUnit, Columns = Layout.Columns;
    const int w = int(Area.Width * PixelsPerUnit), h = int(Area.Height * PixelsPerUnit);
    const int label = Layout.LabelLines * (Layout.FontPixels + 4) + 5, gap = 6;
    // Rounds up so that a part-filled row gets its space: 21 figures in 10 columns give (21 + 9) /
    // 10 = 3 rows. Columns must not be zero.
    const int rows = int((Silhouettes.size() + Columns - 1) / Columns);
    QImage sheet(Columns * (w + gap) + gap, rows * (h + label + gap) + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font = p.font();
    // An id of -1, from an empty Font or a failed load, leaves the painter's own font family in
    // place.
    const int id = *Layout.Font ? QFontDatabase::addApplicationFont(Layout.Font) : -1;
    if (id >= 0) font.setFamilies(QFontDatabase::applicationFontFamilies(id));
    font.setPixelSize(Layout.FontPixels);
    font.setBold(Layout.Bold);
    p.setFont(font);
    for (size_t i = 0; i < Silhouettes.size(); ++i) {
        const int x = gap + int(i % Columns) * (w + gap),
                  y = gap + int(i / Columns) * (h + label + gap);
        p.fillRect(x, y, w, h, FromBgr(TTangram::PlayAreaColor));
        // Outlined in the fill colour, as the board draws outline style 0, so
        // the parts' shared edges vanish.
        p.setPen(FromBgr(TTangram::SilhouetteColor));
        p.setBrush(FromBgr(TTangram::SilhouetteColor));
        for (const auto& part : Silhouettes[i]) {
            QPolygon poly;
            for (const TPoint& c : part)
                poly << QPoint(x + c.X * PixelsPerUnit, y + c.Y * PixelsPerUnit);
            p.drawPolygon(poly);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + h, w, label), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("%1  %2").arg(i + 1).arg(Names.value(int(i))));
    }
    return sheet;
}
