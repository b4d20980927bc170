#pragma once

#include "TMovieDocument.h"
#include "TMovieLimits.h"
#include "TMovieUsage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// Reads a movie document and everything it names. Anything wrong with the
// document itself refuses the whole movie (nullptr, the reason in Error); a
// missing sound or artwork file only leaves that piece out (told in Faults).
class TMovieLoader {
public:
    static constexpr qint64 MaxFileSize = TMovieLimits::FileBytes;

    std::unique_ptr<TMovieDocument> Load(const QString& path);
    std::unique_ptr<TMovieDocument> Parse(const QByteArray& json, const QString& path);

    QString Error;
    // The pieces left out of the last document, each once, naming its file.
    QStringList Faults;
    // What the last document asked for, as far as it was read.
    TMovieUsage Usage;

    // A file name of the document, resolved against the folder of the movie.
    static QString Resolve(const QString& moviePath, const QString& name);
    // At most `limit` bytes of a regular file or resource; false when unreadable or larger.
    static bool ReadFile(const QString& path, QByteArray& data, qint64 limit = MaxFileSize);
};
