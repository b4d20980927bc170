#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns one page's SVG source into its GIF: rendered with anti-aliasing at the
// page's exact size on white, mapped to the four page colours, written in the
// one GIF form. The same source always gives the same bytes.
class TPageMaker {
public:
    // An empty result, with error saying why, when the file cannot be read as SVG.
    static QByteArray Make(const QString& svgPath, const QSize& size, QString& error);
    static QImage Render(const QString& svgPath, const QSize& size, QString& error);
};
