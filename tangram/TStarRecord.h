#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

class TFigpieces;

// Which figures the child has solved, kept between runs in a small file: a
// head line and one key a line. A figure's key is made from its rows, so a
// star stays with its figure when the book is reordered and is dropped when
// the figure is redrawn.
class TStarRecord {
public:
    // Path empty: stars live for this run only.
    explicit TStarRecord(const QString& Path = QString());

    // The file under the XDG state location, in a folder "tangram".
    static QString DefaultPath();
    static QByteArray FigureKey(const TFigpieces& Figure);

    // A missing file holds no stars; an unreadable, corrupt or foreign one is
    // ignored (one line on standard error) and replaced by the next Add.
    void Load();
    bool Has(const QByteArray& Key) const { return FKeys.contains(Key); }
    int Count() const { return static_cast<int>(FKeys.size()); }
    // Adds the star and writes the whole file atomically. A failed write keeps
    // the star for this run and the old file as it was; returns false.
    bool Add(const QByteArray& Key);

    static inline const QByteArray Head = "tangram-stars 1";
    static constexpr qint64 MaxFileSize = 64 * 1024;

private:
    bool Save() const;

    QString FPath;
    QSet<QByteArray> FKeys;
};
