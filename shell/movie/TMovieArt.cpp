/*
 * Keeps SVG files by name, each as its raw bytes and a renderer built from them, and serves single
 * elements by id. The measuring, drawing and outline queries go through Exists first, so an
 * unknown file or id gives an empty result or draws nothing. The raw bytes are kept because the
 * outline is read from the XML itself, not from the renderer.
 */
#include "TMovieArt.h"

#include "TSvgPath.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

TMovieArt::TMovieArt() = default;
TMovieArt::~TMovieArt() = default;

bool TMovieArt::AddFile(const QString& name, const QByteArray& data) {
    TFile file;
    file.Data = data;
    file.Renderer = std::make_unique<QSvgRenderer>(data);
    if (!file.Renderer->isValid()) return false;
    // A second file of the same name replaces the first; invalid data has returned before this and
    // leaves the first in place.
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
    if (!Exists(file, id)) return;
    QSvgRenderer& r = *FileOf(file)->Renderer;
    const QTransform saved = painter.transform();
    painter.setTransform(r.transformForElement(id) * saved);
    // The target rectangle is the element's own bounds, so the renderer does not stretch it;
    // placing is left to the transform.
    r.render(&painter, id, r.boundsOnElement(id));
    painter.setTransform(saved);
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
        // The renderer's matrix covers the element's parents but not its own transform attribute,
        // so that one is applied first.
        return (local * f.Renderer->transformForElement(id)).map(own);
    }
    return {};
}
