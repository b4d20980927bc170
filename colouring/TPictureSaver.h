#pragma once

#include <QDateTime>
#include <QString>

class QImage;
class QTemporaryFile;

// Keeps a finished picture as a PNG file named after the moment it was saved,
// "Vivido YYYY-MM-DD HH-MM-SS.png", in a folder of pictures. A file that is
// already there is never replaced: the new one takes the first free name with
// " (2)", " (3)" ... before ".png". The picture is written whole to a hidden
// temporary file first and only then given its name, so a failure (read-only
// folder, full disk) leaves no half-written picture behind.
class TPictureSaver {
public:
    struct TResult {
        bool Ok = false;
        QString Path;  // the file written
        QString Error; // why nothing was written
    };

    explicit TPictureSaver(QString folder) : FFolder(std::move(folder)) {}

    // The pictures-folder setting, else the user's pictures folder plus
    // "/Vivido"; empty when the system knows no pictures folder (no home).
    static QString DefaultFolder();
    static QString FileNameFor(const QDateTime& when);

    const QString& Folder() const { return FFolder; }
    TResult Save(const QImage& picture, const QDateTime& when) const;

private:
    static constexpr int MaxSuffix = 1000;
    bool Claim(QTemporaryFile& written, const QString& baseName, QString& path) const;

    QString FFolder;
};
