#pragma once

#include <QPainterPath>
#include <QString>
#include <QTransform>

// SVG path data and transform lists, read the way SVG 1.1 writes them. A fault
// in the data ends the path (or the transform list) where it stands, as SVG
// renderers do.
class TSvgPath {
public:
    static QPainterPath Parse(const QString& d);
    static QTransform ParseTransform(const QString& text);
};
