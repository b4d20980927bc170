/*
 * Draws an SVG file into an image and passes it through the quantiser and the GIF writer. A null
 * image from Render is the sign of failure that Make turns into an empty result.
 */
#include "TPageMaker.h"

#include "TGifWriter.h"
#include "TPageQuantiser.h"

#include <QPainter>
#include <QSvgRenderer>

QImage TPageMaker::Render(const QString& svgPath, const QSize& size, QString& error) {
    QSvgRenderer svg;
    if (!svg.load(svgPath) || !svg.isValid()) {
        error = QStringLiteral("cannot read %1 as SVG").arg(svgPath);
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    // Anti-aliased edges blend with what lies below them, so the undefined pixels of a new image
    // must become white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

QByteArray TPageMaker::Make(const QString& svgPath, const QSize& size, QString& error) {
    const QImage rendering = Render(svgPath, size, error);
    if (rendering.isNull()) return {};
    return TGifWriter::Write(TPageQuantiser::Quantise(rendering));
}
