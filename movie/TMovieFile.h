#pragma once

#include "TMovieLimits.h"

#include <QByteArray>
#include <QString>

// Reads the files a movie names (its document, artwork, sounds and fonts) with a limit on
// their size, so that no file named by outside input can fill the memory.
class TMovieFile {
public:
    // At most `limit` bytes of a regular file or resource; false when unreadable or larger.
    static bool Read(const QString& path, QByteArray& data, qint64 limit = TMovieLimits::FileBytes);
};
