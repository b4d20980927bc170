/*
 * Draws page thumbnails with captions into one image, row by row. The constructor rounds the rows
 * up, so 30 pages need 5 rows and a sheet of 1920 by 1310 pixels.
 */
#include "TContactSheet.h"

#include <QPainter>

TContactSheet::TContactSheet(int count)
    : FSheet(Columns * ThumbWidth, (count + Columns - 1) / Columns * (ThumbHeight + Label),
             QImage::Format_RGB32) {
    // A new QImage holds undefined pixels, which cells without a page would show.
    FSheet.fill(0xFFE8E8E8);
}

void TContactSheet::Place(int index, const QString& name, const QImage& page) {
    const int x = index % Columns * ThumbWidth;
    const int y = index / Columns * (ThumbHeight + Label);
    QPainter painter(&FSheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect cell(x + 4, y + 4, ThumbWidth - 8, ThumbHeight - 8);
    painter.drawImage(cell, page);
    painter.setPen(Qt::black);
    // Grown by one pixel at the left and top, the frame falls just outside the thumbnail.
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QRect(x, y + ThumbHeight, ThumbWidth, Label), Qt::AlignCenter, name);
}
