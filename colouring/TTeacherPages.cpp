/*
 * Finds picture files in a list of folders and turns them into pages one at a time. Scanning
 * filters by suffix, drops repeated names and sorts, leaving a list of paths that other calls
 * address by index. Loading checks the file's size, then decodes a raster picture or renders an
 * SVG; both results pass through the same conversion, which fits them on white and quantises them.
 * Loading errors travel up as text and are printed where a page is asked for by index.
 */
#include "TTeacherPages.h"

#include "TPageQuantiser.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

void Skip(const QString& path, const QString& why) {
    std::fprintf(stderr, "vivido: teacher's page %s: %s; skipped\n", qPrintable(path),
                 qPrintable(why));
}

// File-name order as a teacher numbers pages: case aside, and a run of digits
// by its value, so "page 2" comes before "page 10".
bool NameBefore(const QString& a, const QString& b) {
    // Each name has its own position, since equal numbers can differ in length: "02" and "2" match
    // by value, and the comparison goes on after both runs.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong x = a.mid(i, ei - i).toULongLong(), y = b.mid(j, ej - j).toULongLong();
            if (x != y) return x < y;
            i = ei, j = ej;
            continue;
        }
        const int c = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (c != 0) return c < 0;
        ++i, ++j;
    }
    // At least one name is used up here, and it goes first if the other has more left. Names still
    // level, such as "A.png" and "a.png", are settled by plain comparison, so only identical names
    // count as equal.
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;
}

QString Suffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().toLower();
}

// The picture drawn on white, as large as fits in `size`, centred.
QImage OnWhite(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw,
               QSizeF natural) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // Without a natural size there is no aspect to fit, so the canvas stays blank.
    if (natural.isEmpty()) return canvas;
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
    // on whole pixels, so a picture drawn at its own size is copied exactly
    const QRectF place(QPointF(std::floor((size.width() - fitted.width()) / 2),
                               std::floor((size.height() - fitted.height()) / 2)),
                       fitted);
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(p, place);
    return canvas;
}

} // namespace

QStringList TTeacherPages::StandardFolders() {
    QStringList folders;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << dir + QStringLiteral("/vivido/pages");
    return folders;
}

bool TTeacherPages::Accepted(const QString& fileName) {
    static const QStringList suffixes{"png", "gif", "jpg", "jpeg", "svg"};
    return suffixes.contains(Suffix(fileName));
}

void TTeacherPages::Scan(const QStringList& folders) {
    QMap<QString, QString> byName; // file name -> the first folder's path of it
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Readable)) {
            if (!Accepted(f.fileName())) {
                Skip(f.filePath(), QStringLiteral("not a PNG, GIF, JPEG or SVG file"));
                continue;
            }
            // The first folder to offer a name keeps it, so the order of the folders decides which
            // file is shown.
            if (!byName.contains(f.fileName())) byName.insert(f.fileName(), f.filePath());
        }
    }
    QStringList names = byName.keys();
    std::stable_sort(names.begin(), names.end(), NameBefore);
    FFiles.clear();
    for (const QString& n : names)
        FFiles << byName.value(n);
}

// Files after the dropped one move down by one, so the same index then means the next file.
void TTeacherPages::Drop(int index) {
    if (index >= 0 && index < Count()) FFiles.removeAt(index);
}

QImage TTeacherPages::Page(int index, QSize size) const {
    if (index < 0 || index >= Count()) return {};
    QString error;
    QImage page = Load(FFiles[index], size, &error);
    if (page.isNull()) Skip(FFiles[index], error);
    return page;
}

// The error pointer is written through without a check, so it must not be null.
QImage TTeacherPages::Load(const QString& path, QSize size, QString* error) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        *error = QStringLiteral("cannot be read");
        return {};
    }
    const bool svg = Suffix(path) == u"svg";
    const qint64 limit = svg ? MaxSvgBytes : MaxFileBytes;
    if (info.size() > limit) {
        *error = QStringLiteral("larger than %1 MiB").arg(limit >> 20);
        return {};
    }
    const QImage picture = svg ? Render(path, size, error) : Decode(path, error);
    return picture.isNull() ? QImage() : Convert(picture, size);
}

// The size is read from the header and checked before a pixel is decoded.
QImage TTeacherPages::Decode(const QString& path, QString* error) {
    QImageReader reader(path);
    // Room for the most pixels allowed at 4 bytes each: 160,000,000 bytes is 152 whole MiB, and
    // the added 1 covers the part cut off.
    reader.setAllocationLimit(int((MaxPixels * 4) >> 20) + 1);
    const QSize natural = reader.size();
    if (!reader.canRead() || !natural.isValid()) {
        *error = QStringLiteral("not a picture that can be read");
        return {};
    }
    // The pixel count matters besides the sides: 8000 x 6000 passes both side limits but makes
    // 48,000,000 pixels and is refused.
    if (natural.width() > MaxSide || natural.height() > MaxSide ||
        qint64(natural.width()) * natural.height() > MaxPixels) {
        *error = QStringLiteral("%1 x %2 pixels is too large")
                     .arg(natural.width())
                     .arg(natural.height());
        return {};
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        *error = reader.errorString();
        return {};
    }
    return picture;
}

QImage TTeacherPages::Render(const QString& path, QSize size, QString* error) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
        *error = QStringLiteral("not an SVG drawing that can be read");
        return {};
    }
    QSizeF natural = svg.viewBoxF().size();
    // Either size only sets the aspect, as the drawing is rendered straight at page size.
    if (natural.isEmpty()) natural = svg.defaultSize();
    return OnWhite(
        size, [&](QPainter& p, const QRectF& r) { svg.render(&p, r); }, natural);
}

// Shrinking averages whole areas (a thin line turns grey rather than vanish);
// the quantiser then settles the greys.
QImage TTeacherPages::Convert(const QImage& picture, QSize size) {
    QImage fitted = picture;
    // An opaque picture of the exact size skips this step; one with an alpha channel is laid on
    // white even at that size. For example, 1000 x 500 on a 641 x 481 page is scaled to 641 x 320
    // and starts 80 pixels down.
    if (picture.size() != size || picture.hasAlphaChannel()) {
        const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted = OnWhite(
            size, [&](QPainter& p, const QRectF& r) { p.drawImage(r.topLeft(), scaled); },
            scaled.size());
    }
    return TPageQuantiser::Quantise(fitted).ToImage().convertToFormat(QImage::Format_RGB888);
}
