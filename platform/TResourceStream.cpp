/*
 * Finds a resource by name and type and loads its bytes in the constructor. Both the in-memory
 * table and the index of compiled resources use the upper-case key that Key builds, and Find looks
 * in memory first. The constructor then reads from whichever place Find names.
 */
#include "TResourceStream.h"

#include "EPlatformError.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

namespace {

// Built once: resources are compiled in and never change while running.
const QHash<QString, QString>& ResourceIndex() {
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> map;
        QDirIterator it(":/res", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Drops the six characters of ":/res/", so ":/res/Wave/ding" is stored under
            // "WAVE/DING" while the value keeps the real case needed to open the file.
            map.insert(path.mid(6).toUpper(), path); // key "TYPE/NAME"
        }
        return map;
    }();
    return index;
}

QHash<QString, QByteArray>& MemoryResources() {
    static QHash<QString, QByteArray> resources;
    return resources;
}

QString Key(const QString& name, const QString& type) {
    return type.toUpper() + '/' + name.toUpper();
}

} // namespace

void TResourceStream::SetMemoryResource(const QString& name, const QString& type,
                                        const QByteArray& data) {
    MemoryResources().insert(Key(name, type), data);
}

void TResourceStream::RemoveMemoryResource(const QString& name, const QString& type) {
    MemoryResources().remove(Key(name, type));
}

QString TResourceStream::Find(const QString& name, const QString& type) {
    // A slash inside either part would make keys ambiguous: type "A" with name "B/C" and type
    // "A/B" with name "C" both give "A/B/C".
    if (name.isEmpty() || type.isEmpty() || name.contains('/') || type.contains('/')) return {};
    const QString key = Key(name, type);
    if (MemoryResources().contains(key)) return QStringLiteral("memory:") + key;
    return ResourceIndex().value(key);
}

TResourceStream::TResourceStream(const QString& name, const QString& type) {
    const QString path = Find(name, type);
    if (path.startsWith(QStringLiteral("memory:"))) {
        FData = MemoryResources().value(Key(name, type));
        return;
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw EPlatformError(QStringLiteral("Resource %1 not found").arg(name));
    FData = file.readAll();
}
