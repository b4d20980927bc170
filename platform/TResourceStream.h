#pragma once

#include <QByteArray>
#include <QString>

// A read-only view of one resource compiled into the program. Resources live
// in the Qt resource tree as ":/res/<TYPE>/<NAME>" and are found by name and
// type without regard to case.
class TResourceStream {
public:
    // Raises EPlatformError "Resource <name> not found" when there is none.
    TResourceStream(const QString& name, const QString& type);

    const QByteArray& Data() const { return FData; }
    qsizetype Size() const { return FData.size(); }

    // The resource path, or an empty string when there is none.
    static QString Find(const QString& name, const QString& type);

    // Tests and fuzzers: a resource held in memory, found like a compiled one
    // and before it. It has no file: Find gives "memory:<TYPE>/<NAME>" for it.
    static void SetMemoryResource(const QString& name, const QString& type, const QByteArray& data);
    static void RemoveMemoryResource(const QString& name, const QString& type);

private:
    QByteArray FData;
};
