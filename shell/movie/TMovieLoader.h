#pragma once

#include "TMovieDocument.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Reads a movie document and everything it names. Anything wrong with the
// document itself refuses the whole movie (nullptr, the reason in Error); a
// missing sound or artwork file only leaves that piece out.
class TMovieLoader {
public:
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    std::unique_ptr<TMovieDocument> Load(const QString& path);
    std::unique_ptr<TMovieDocument> Parse(const QByteArray& json, const QString& path);

    QString Error;

    // A file name of the document, resolved against the folder of the movie.
    static QString Resolve(const QString& moviePath, const QString& name);
    // At most MaxFileSize bytes of a regular file or resource; false when unreadable.
    static bool ReadFile(const QString& path, QByteArray& data);
};
