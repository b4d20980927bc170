// Writes the outlines of the glyphs the panel's captions use as JSON, so the
// artwork generator can set captions as paths in the embedded font and the SVG
// never depends on the fonts installed on a machine.
//
//   vivido_glyphs FONT.ttf TEXT > glyphs.json
//
// Outlines are in units of a 1000-pixel font, y downwards, origin on the
// baseline at the glyph's left side bearing origin.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>

static QString PathData(const QPainterPath& path) {
    QString d;
    QTextStream out(&d);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out << (i ? "ZM" : "M");
            break;
        case QPainterPath::LineToElement:
            out << 'L';
            break;
        case QPainterPath::CurveToElement:
            out << 'C';
            break;
        case QPainterPath::CurveToDataElement:
            out << ' ';
            break;
        }
        out << qRound(e.x * 10) / 10.0 << ',' << qRound(e.y * 10) / 10.0;
    }
    return d + 'Z';
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: vivido_glyphs FONT.ttf TEXT\n";
        return 2;
    }
    QRawFont font(QString::fromLocal8Bit(argv[1]), 1000);
    if (!font.isValid()) {
        QTextStream(stderr) << "cannot read font " << argv[1] << "\n";
        return 1;
    }
    QJsonObject glyphs;
    for (const QChar c : QString::fromUtf8(argv[2])) {
        const QList<quint32> ids = font.glyphIndexesForString(QString(c));
        const QList<QPointF> adv = font.advancesForGlyphIndexes(ids);
        glyphs[QString(c)] =
            QJsonObject{{"d", PathData(font.pathForGlyph(ids[0]))}, {"advance", adv[0].x()}};
    }
    const QJsonObject doc{{"ascent", font.ascent()},
                          {"descent", font.descent()},
                          {"capHeight", font.capHeight()},
                          {"xHeight", font.xHeight()},
                          {"glyphs", glyphs}};
    QTextStream(stdout) << QJsonDocument(doc).toJson(QJsonDocument::Indented);
    return 0;
}
