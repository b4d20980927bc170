/*
 * Keeps the solved figures as a set of 16-digit hex keys in memory and mirrors it to a text file.
 * Load takes the file over whole or not at all; Add puts a key into the set before Save rewrites
 * the complete file. With an empty path the set alone is used.
 */
#include "TStarRecord.h"

#include "TTangram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace {

bool IsKey(const QByteArray& line) {
    if (line.size() != 16) return false;
    for (char c : line)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void Warn(const QString& path, const char* why) {
    std::fprintf(stderr, "tangram: stars %s: %s\n", qPrintable(path), why);
}

} // namespace

TStarRecord::TStarRecord(const QString& Path) : FPath(Path) {}

QString TStarRecord::DefaultPath() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
    if (base.isEmpty()) return {};
    return base + QStringLiteral("/tangram/stars");
}

QByteArray TStarRecord::FigureKey(const TFigpieces& Figure) {
    QByteArray rows;
    // Colour is left out, so recolouring a figure keeps its star. The separators keep rows such as
    // 1 12 and 11 2 apart.
    for (const TFigPiece& e : Figure.Items)
        rows += QByteArray::number(e.Used) + ' ' + QByteArray::number(e.X) + ' ' +
                QByteArray::number(e.Y) + ' ' + QByteArray::number(e.Rotation) + ' ' +
                QByteArray::number(e.Flip) + '\n';
    return QCryptographicHash::hash(rows, QCryptographicHash::Sha256).toHex().left(16);
}

void TStarRecord::Load() {
    FKeys.clear();
    if (FPath.isEmpty() || !QFileInfo::exists(FPath)) return;
    QFile file(FPath);
    if (file.size() > MaxFileSize) return Warn(FPath, "too large; ignored");
    if (!file.open(QIODevice::ReadOnly)) return Warn(FPath, "cannot be read; ignored");
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != Head) return Warn(FPath, "not a star record; ignored");
    QSet<QByteArray> keys;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The newline Save puts after the last key makes split return one empty piece at the end;
        // an empty line elsewhere fails IsKey.
        if (lines[i].isEmpty() && i == lines.size() - 1) break;
        if (!IsKey(lines[i])) return Warn(FPath, "corrupt; ignored");
        keys.insert(lines[i]);
    }
    FKeys = keys;
}

bool TStarRecord::Add(const QByteArray& Key) {
    // A key already held costs no write. One whose write failed is still in the set and goes out
    // with the next new key.
    if (FKeys.contains(Key)) return true;
    FKeys.insert(Key);
    return Save();
}

bool TStarRecord::Save() const {
    if (FPath.isEmpty()) return true;
    if (!QDir().mkpath(QFileInfo(FPath).absolutePath())) {
        Warn(FPath, "its folder cannot be made; the star is kept for this run");
        return false;
    }
    QList<QByteArray> keys(FKeys.begin(), FKeys.end());
    std::sort(keys.begin(), keys.end());
    QSaveFile file(FPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(Head + '\n');
        for (const QByteArray& k : keys)
            file.write(k + '\n');
        // QSaveFile remembers a failed write and makes commit return false, leaving the old file
        // in place, so the writes above need no checks of their own.
        if (file.commit()) return true;
    }
    Warn(FPath, "cannot be written; the star is kept for this run");
    return false;
}
