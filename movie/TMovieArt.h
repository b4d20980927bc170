#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

// The SVG files of a movie. Elements are named by id; an element's space is the
// document's user space (its viewBox), its own and its parents' transforms applied.
class TMovieArt {
public:
    TMovieArt();
    ~TMovieArt();
    TMovieArt(const TMovieArt&) = delete;
    TMovieArt& operator=(const TMovieArt&) = delete;

    // False when the data is not an SVG document Qt can read.
    bool AddFile(const QString& name, const QByteArray& data);
    bool HasFile(const QString& name) const { return FFiles.count(name) != 0; }

    bool Exists(const QString& file, const QString& id) const;
    // Bounds in document space, strokes included; empty for an unknown element.
    QRectF Bounds(const QString& file, const QString& id) const;
    // Draws the element in document space through the painter's current transform.
    void Render(QPainter& painter, const QString& file, const QString& id) const;
    // The outline of a <path> element in document space; empty when there is none.
    QPainterPath PathOf(const QString& file, const QString& id) const;

    // The file's bytes and a number no other file of any movie has: worker threads read
    // the file with renderers of their own.
    QByteArray Data(const QString& file) const;
    quint64 Serial(const QString& file) const;
    // Whether drawing the file needs fonts (SVG text), which only the GUI thread may use.
    bool UsesFonts(const QString& file) const;
    static void RenderWith(QSvgRenderer& renderer, QPainter& painter, const QString& id);

private:
    struct TFile {
        QByteArray Data;
        quint64 Serial = 0;
        bool Fonts = false;
        std::unique_ptr<QSvgRenderer> Renderer;
    };
    const TFile* FileOf(const QString& name) const;
    std::map<QString, TFile> FFiles;
};
