/*
 * Keeps each SVG file under its name as bytes, a serial number and a parsed renderer. Queries find
 * the file through FileOf and give an empty result for an unknown file or element, so AddFile has
 * to come first. The renderer's element transforms bring bounds, drawing and outlines into the
 * same document space.
 */
#include "TMovieArt.h"

#include "TSvgPath.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

TMovieArt::TMovieArt() = default;
TMovieArt::~TMovieArt() = default;

bool TMovieArt::AddFile(const QString& name, const QByteArray& data) {
    // Shared by all TMovieArt objects and counted from 1, so 0 from Serial means an unknown file.
    static quint64 serials = 0;
    TFile file;
    file.Data = data;
    file.Serial = ++serials;
    // A plain byte search, also for prefixed tags such as svg:text; a match inside a comment
    // counts as well.
    file.Fonts = data.contains("<text") || data.contains(":text");
    file.Renderer = std::make_unique<QSvgRenderer>(data);
    if (!file.Renderer->isValid()) return false;
    FFiles[name] = std::move(file);
    return true;
}

const TMovieArt::TFile* TMovieArt::FileOf(const QString& name) const {
    auto it = FFiles.find(name);
    return it == FFiles.end() ? nullptr : &it->second;
}

bool TMovieArt::Exists(const QString& file, const QString& id) const {
    const TFile* f = FileOf(file);
    return f && !id.isEmpty() && f->Renderer->elementExists(id);
}

QRectF TMovieArt::Bounds(const QString& file, const QString& id) const {
    if (!Exists(file, id)) return {};
    const QSvgRenderer& r = *FileOf(file)->Renderer;
    return r.transformForElement(id).mapRect(r.boundsOnElement(id));
}

void TMovieArt::Render(QPainter& painter, const QString& file, const QString& id) const {
    if (Exists(file, id)) RenderWith(*FileOf(file)->Renderer, painter, id);
}

void TMovieArt::RenderWith(QSvgRenderer& r, QPainter& painter, const QString& id) {
    const QTransform saved = painter.transform();
    // Left factor first: element to document, then the caller's transform. Drawing into the
    // element's own bounds keeps its scale at 1.
    painter.setTransform(r.transformForElement(id) * saved);
    r.render(&painter, id, r.boundsOnElement(id));
    painter.setTransform(saved);
}

QByteArray TMovieArt::Data(const QString& file) const {
    const TFile* f = FileOf(file);
    return f ? f->Data : QByteArray();
}

quint64 TMovieArt::Serial(const QString& file) const {
    const TFile* f = FileOf(file);
    return f ? f->Serial : 0;
}

bool TMovieArt::UsesFonts(const QString& file) const {
    const TFile* f = FileOf(file);
    return !f || f->Fonts;
}

QPainterPath TMovieArt::PathOf(const QString& file, const QString& id) const {
    if (!Exists(file, id)) return {};
    const TFile& f = *FileOf(file);
    QXmlStreamReader xml(f.Data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QStringLiteral("id")) != id) continue;
        if (xml.name() != QStringLiteral("path")) return {};
        const QPainterPath own = TSvgPath::Parse(a.value(QStringLiteral("d")).toString());
        const QTransform local =
            TSvgPath::ParseTransform(a.value(QStringLiteral("transform")).toString());
        // Qt's element transform covers the parents only, so the path's own is applied first: x =
        // 1 moved by 10, under a parent scaling by 2, gives 22, not 12.
        return (local * f.Renderer->transformForElement(id)).map(own);
    }
    return {};
}
