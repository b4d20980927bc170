/*
 * Splits the text at line breaks, places the block of lines vertically and each line horizontally
 * by the style's alignment, and draws them without wrapping.
 */
#include "TMovieTextPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

void TMovieTextPainter::Draw(QPainter& painter, const TMovieTextStyle& style, const QString& text) {
    QFont font(style.Font);
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(qMax(1, qRound(style.Size)));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.save();
    painter.setFont(font);
    painter.setPen(style.Color);
    const QRectF box(0, 0, style.Width, style.Height);
    painter.setClipRect(box, Qt::IntersectClip);
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(u'\n');
    const double lineHeight = metrics.height() + style.Leading;
    // The last line has no leading below it: three lines of height 20 with leading 4 make 3 * 24 -
    // 4 = 68.
    const double total = lines.size() * lineHeight - style.Leading;
    double y = 0;
    if (style.Align & Qt::AlignVCenter)
        y = (style.Height - total) / 2;
    else if (style.Align & Qt::AlignBottom)
        y = style.Height - total;
    // Narrowed letters are drawn scaled: a font rarely has the condensed face asked for.
    const double narrow = style.Stretch / 100.0;
    for (const QString& line : lines) {
        // Measured after narrowing, so alignment fits what is drawn: 100 wide at Stretch 80 is 80,
        // centred in 200 at x = 60.
        const double w = metrics.horizontalAdvance(line) * narrow;
        double x = 0;
        if (style.Align & Qt::AlignHCenter)
            x = (style.Width - w) / 2;
        else if (style.Align & Qt::AlignRight)
            x = style.Width - w;
        const QTransform saved = painter.transform();
        // drawText places the baseline, hence the ascent. Translating before scaling keeps x in
        // unnarrowed box units.
        painter.translate(x, y + metrics.ascent());
        painter.scale(narrow, 1);
        painter.drawText(QPointF(0, 0), line);
        painter.setTransform(saved);
        y += lineHeight;
    }
    painter.restore();
}
