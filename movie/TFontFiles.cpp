/*
 * Registers font files with Qt and remembers the paths that succeeded; a path that failed is tried
 * again next time.
 */
#include "TFontFiles.h"

#include "TMovieFile.h"

#include <QFontDatabase>
#include <QSet>

bool TFontFiles::Add(const QString& path) {
    static QSet<QString> registered;
    if (registered.contains(path)) return true;
    QByteArray data;
    if (!TMovieFile::Read(path, data) || QFontDatabase::addApplicationFontFromData(data) < 0)
        return false;
    registered.insert(path);
    return true;
}
