// pagegen SOURCE OUTPUT [--preview DIR]
// Renders SOURCE/G001.svg .. G030.svg at each page's exact size, maps them to
// the four page colours, writes OUTPUT/G001.gif .. G030.gif and
// OUTPUT/contact-sheet.png, and checks every page. A page that fails a check
// is reported and not written, so a committed page is never replaced by a
// broken one. Exit status 1 when any page failed.
#include "PagePalette.h"
#include "TContactSheet.h"
#include "TPageCheck.h"
#include "TPageMaker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

namespace {

// For a 640x480 page these cover a reduction, the same size and two enlargements, with area scales
// from about 0.61 to 6.25.
const QSize StretchSizes[] = {{500, 375}, {640, 480}, {800, 600}, {1600, 1200}};

// Checks the bytes first, then what Qt decodes from them. Faults of form do not stop the decoding,
// and decoded is set in either case because the caller reports and shows the page even when it
// fails.
QStringList CheckAll(const QByteArray& gif, const QSize& size, QImage& decoded) {
    QStringList problems = TPageCheck::CheckForm(gif, size);
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    decoded = reader.read().convertToFormat(QImage::Format_RGB32);
    // A failed read leaves a null image, whose size cannot match; the picture checks would have
    // nothing to measure.
    if (decoded.size() != size) return problems << QStringLiteral("the GIF does not decode");
    problems += TPageCheck::CheckPicture(decoded);
    for (const QSize& to : StretchSizes)
        problems += TPageCheck::CheckStretchTo(decoded, to);
    return problems;
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write leaves
// the old file as it was.
bool WriteFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

void Report(const QString& name, const QImage& page, const QStringList& problems) {
    const TPageCheck::TStats s = TPageCheck::Measure(page);
    std::printf("%s  white %.1f  black %.1f  greys %.1f/%.1f  regions %d  largest %.0f %%%s\n",
                qPrintable(name), s.White, s.Black, s.DarkGrey, s.LightGrey, s.BigRegions,
                s.LargestShare, problems.isEmpty() ? "" : "  FAILS");
    for (const QString& problem : problems)
        std::printf("    %s\n", qPrintable(problem));
}

// Takes one page from SVG to GIF and returns whether it was written. Page 7 reads G007.svg and
// takes cell 6 of the sheet.
bool MakePage(int n, const QDir& source, const QDir& output, const QString& preview,
              TContactSheet& sheet) {
    const QString name = PagePalette::PageName(n);
    const QSize size = PagePalette::PageSize(n);
    QString error;
    const QByteArray gif = TPageMaker::Make(source.filePath(name + ".svg"), size, error);
    // Make gives no bytes when rendering failed; the page's cell on the sheet then stays blank.
    if (gif.isEmpty()) {
        std::printf("%s  %s\n", qPrintable(name), qPrintable(error));
        return false;
    }
    QImage decoded;
    const QStringList problems = CheckAll(gif, size, decoded);
    Report(name, decoded, problems);
    // The preview and the sheet come before the verdict, so a rejected page can still be looked
    // at.
    if (!preview.isEmpty()) decoded.save(QDir(preview).filePath(name + ".png"));
    sheet.Place(n - 1, name, decoded);
    if (!problems.isEmpty()) return false;
    if (WriteFile(output.filePath(name + ".gif"), gif)) return true;
    std::printf("%s  cannot write %s\n", qPrintable(name),
                qPrintable(output.filePath(name + ".gif")));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so the variable must be set
    // before that; offscreen needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString preview;
    if (const qsizetype at = args.indexOf("--preview"); at >= 0 && at + 1 < args.size()) {
        // The value is taken out before the flag, while the index of the flag is still right.
        preview = args.takeAt(at + 1);
        args.removeAt(at);
        QDir().mkpath(preview);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pagegen SOURCE OUTPUT [--preview DIR]\n");
        return 2;
    }
    const QDir source(args[0]), output(args[1]);
    if (!source.exists() || !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "pagegen: no source folder %s or cannot make %s\n",
                     qPrintable(source.path()), qPrintable(output.path()));
        return 2;
    }
    TContactSheet sheet(PagePalette::PageCount);
    bool ok = true;
    // MakePage stands to the left of &&, so the remaining pages are still made after one has
    // failed.
    for (int n = 1; n <= PagePalette::PageCount; ++n)
        ok = MakePage(n, source, output, preview, sheet) && ok;
    // The PNG is built in memory so that it can go through WriteFile and replace the old sheet in
    // one step.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.Sheet().save(&buffer, "PNG");
    if (!WriteFile(output.filePath("contact-sheet.png"), png)) ok = false;
    return ok ? 0 : 1;
}
