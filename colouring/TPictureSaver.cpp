/*
 * Writes a picture into a temporary file, then renames it to a free name built from the given
 * time. Saving checks its input, makes the folder, encodes and flushes, and only then lets the
 * claiming step pick the name. Until that step succeeds the temporary file still deletes itself,
 * so the early returns need no clean-up.
 */
#include "TPictureSaver.h"

#include "TSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryFile>

QString TPictureSaver::DefaultFolder() {
    const QString chosen = TSettings::Current().PicturesFolder;
    if (!chosen.isEmpty()) return chosen;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QString() : pictures + QStringLiteral("/Vivido");
}

QString TPictureSaver::FileNameFor(const QDateTime& when) {
    return QStringLiteral("Vivido ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) +
           QStringLiteral(".png");
}

TPictureSaver::TResult TPictureSaver::Save(const QImage& picture, const QDateTime& when) const {
    TResult r;
    // An empty folder would turn the paths below into names in the root directory.
    if (FFolder.isEmpty()) {
        r.Error = QStringLiteral("there is no pictures folder");
        return r;
    }
    if (picture.isNull()) {
        r.Error = QStringLiteral("there is no picture");
        return r;
    }
    if (!QDir().mkpath(FFolder)) {
        r.Error = QStringLiteral("the folder %1 cannot be made").arg(FFolder);
        return r;
    }
    // Made in the target folder itself, so the later rename stays within one file system and needs
    // no copy.
    QTemporaryFile written(FFolder + QStringLiteral("/.Vivido-XXXXXX.png"));
    if (!written.open()) {
        r.Error = QStringLiteral("%1: %2").arg(FFolder, written.errorString());
        return r;
    }
    QImageWriter writer(&written, "png");
    // The flush pushes out buffered bytes, so a full disk shows here and not after the file has
    // its name.
    if (!writer.write(picture) || !written.flush()) {
        const QString why =
            written.error() != QFile::NoError ? written.errorString() : writer.errorString();
        r.Error = QStringLiteral("%1: %2").arg(FFolder, why);
        return r;
    }
    // Takes off ".png", so that a number can go before it.
    const QString base = FileNameFor(when).chopped(4);
    if (!Claim(written, base, r.Path)) {
        r.Error =
            QStringLiteral("%1: no free name for %2: %3").arg(FFolder, base, written.errorString());
        return r;
    }
    r.Ok = true;
    return r;
}

// QFile::rename never replaces an existing file, so a name taken meanwhile by
// another program only moves the picture on to the next suffix.
bool TPictureSaver::Claim(QTemporaryFile& written, const QString& base, QString& path) const {
    written.close();
    for (int n = 1; n <= MaxSuffix; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        path = FFolder + u'/' + name + QStringLiteral(".png");
        if (QFileInfo::exists(path)) continue;
        if (written.rename(path)) {
            // Otherwise the destructor would delete the picture under its new name.
            written.setAutoRemove(false);
            return true;
        }
        if (!QFileInfo::exists(path)) return false; // not a clash: the folder refuses
    }
    return false;
}
