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
            map.insert(path.mid(6).toUpper(), path); // key "TYPE/NAME"
        }
        return map;
    }();
    return index;
}

} // namespace

QString TResourceStream::Find(const QString& name, const QString& type) {
    if (name.isEmpty() || type.isEmpty() || name.contains('/') || type.contains('/')) return {};
    return ResourceIndex().value(type.toUpper() + '/' + name.toUpper());
}

TResourceStream::TResourceStream(const QString& name, const QString& type) {
    const QString path = Find(name, type);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw EPlatformError(QStringLiteral("Resource %1 not found").arg(name));
    FData = file.readAll();
}
