#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A teacher's own pages: pictures in a folder "vivido/pages" of every XDG data
// directory, shown after the shipped pages in file-name order. Listing them
// reads no picture, so start-up stays quick; each picture is decoded and
// turned into the page form (black outlines, two greys along them, white
// regions, no specks) when it is shown. A file of the same name in an earlier
// data directory hides one in a later (the user's own before the system's).
// What cannot be a page is skipped with one line on standard error.
class TTeacherPages {
public:
    // Refused before decoding: wider or higher than this, or more pixels.
    static constexpr int MaxSide = 16384;
    static constexpr qint64 MaxPixels = 40'000'000;
    static constexpr qint64 MaxFileBytes = 64ll << 20;
    // A drawing's text is parsed whole: far below what a large scan may need.
    static constexpr qint64 MaxSvgBytes = 8ll << 20;

    // "vivido/pages" in each of QStandardPaths' generic data locations.
    static QStringList StandardFolders();

    void Scan(const QStringList& folders);
    int Count() const { return int(FFiles.size()); }
    const QStringList& Files() const { return FFiles; }
    // Forgets a file that turned out not to be a page.
    void Drop(int index);

    // The picture of file `index` as a page of exactly `size`, 24 bits per
    // pixel; a null image, and a line on standard error, when it cannot be one.
    QImage Page(int index, QSize size) const;
    // The same for any file (tests, benchmarks).
    static QImage Load(const QString& path, QSize size, QString* error);
    // Any picture of line art, of any size and aspect, centred on white in
    // `size` with its aspect kept, then in the page form.
    static QImage Convert(const QImage& picture, QSize size);

private:
    static bool Accepted(const QString& fileName);
    static QImage Decode(const QString& path, QString* error);
    static QImage Render(const QString& path, QSize size, QString* error);

    QStringList FFiles;
};
