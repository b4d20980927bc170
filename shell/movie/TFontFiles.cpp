/*
 * Registers font files with Qt for the whole application, remembering a path only once its data
 * was accepted, so a path that failed is tried again.
 */
#include "TFontFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

bool TFontFiles::Add(const QString& path) {
    static QSet<QString> registered;
    if (registered.contains(path)) return true;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > MaxFileSize) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Asks for one byte more than reported, so a file that has grown since fails the size check.
    const QByteArray data = file.read(info.size() + 1);
    if (data.size() != info.size() || QFontDatabase::addApplicationFontFromData(data) < 0)
        return false;
    registered.insert(path);
    return true;
}
