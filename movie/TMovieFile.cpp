#include "TMovieFile.h"

#include <QFile>
#include <QFileInfo>

bool TMovieFile::Read(const QString& path, QByteArray& data, qint64 limit) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > limit) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Read to the size it has: a read of the limit would reserve all of it per file. A
    // file that grew meanwhile is read on, still to the limit.
    data = file.read(info.size() + 1);
    if (data.size() > info.size()) data += file.read(limit + 1 - data.size());
    return data.size() <= limit;
}
