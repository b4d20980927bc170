#include "TPagePrinter.h"
#include "TestMain.h"

#include <QImage>
#include <QObject>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A page: white, a black frame two pixels wide, a red region inside it.
QImage ColouredPage() {
    QImage page(640, 480, QImage::Format_RGB888);
    page.fill(Qt::white);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 400; ++x) {
            const bool line = x < 102 || x >= 398 || y < 102 || y >= 298;
            page.setPixel(x, y, line ? 0xFF000000 : 0xFFFF0000);
        }
    return page;
}

// A rasteriser's rounding moves a channel by a step or two; a blend of two
// neighbours moves it by far more.
char Near(QRgb c) {
    const auto is = [&](int r, int g, int b) {
        return std::abs(qRed(c) - r) <= 3 && std::abs(qGreen(c) - g) <= 3 &&
               std::abs(qBlue(c) - b) <= 3;
    };
    if (is(255, 255, 255)) return 'w';
    if (is(0, 0, 0)) return 'b';
    if (is(255, 0, 0)) return 'r';
    return '?';
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestPagePrinter : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void enlargement_data();
    void enlargement();
    void printsToPdf();
    void nothingToPrint();
};

void TestPagePrinter::fit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("4:3 on a wider sheet")
        << QSize(640, 480) << QRect(0, 0, 1000, 600) << QRect(100, 0, 800, 600);
    QTest::newRow("4:3 on a higher sheet")
        << QSize(640, 480) << QRect(0, 0, 800, 1000) << QRect(0, 200, 800, 600);
    QTest::newRow("an odd page on an offset area")
        << QSize(715, 488) << QRect(10, 20, 715, 600) << QRect(10, 76, 715, 488);
    QTest::newRow("no picture") << QSize() << QRect(0, 0, 100, 100) << QRect();
    QTest::newRow("no paper") << QSize(640, 480) << QRect() << QRect();
}

void TestPagePrinter::fit() {
    QFETCH(QSize, picture);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(TPagePrinter::Fit(picture, area), expected);
}

void TestPagePrinter::enlargement_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("printed");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("expected");
    // 10.7 inches at 1200 dpi: 640 pixels need 6 copies each for 300 per inch
    QTest::newRow("a page on A4") << QSize(640, 480) << 12840 << 1200 << 6;
    QTest::newRow("a large page") << QSize(1600, 1200) << 12840 << 1200 << 3;
    QTest::newRow("capped by the longer side") << QSize(1600, 1200) << 48000 << 1200 << 3;
    QTest::newRow("already fine enough") << QSize(4000, 3000) << 1200 << 300 << 1;
    QTest::newRow("no picture") << QSize() << 1200 << 300 << 1;
}

void TestPagePrinter::enlargement() {
    QFETCH(QSize, picture);
    QFETCH(int, printed);
    QFETCH(int, dpi);
    QFETCH(int, expected);
    QCOMPARE(TPagePrinter::Enlargement(picture, printed, dpi), expected);
}

// The sheet is landscape, the picture fills it within the margins, and on the
// rasterised sheet there are only the picture's own colours: nothing smoothed
// the outlines into greys or pinks.
void TestPagePrinter::printsToPdf() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) is needed to look at the printed sheet");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.path() + "/sheet.pdf");
    const TPagePrinter::TResult r = TPagePrinter::Print(ColouredPage(), printer);
    QVERIFY2(r.Ok, qPrintable(r.Error));

    const QString info = Run("pdfinfo", {dir.path() + "/sheet.pdf"});
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size: +842 x 595 pts")), qPrintable(info));

    // 72 dpi: one point a pixel, so the 10 mm margin is 28 pixels
    const QString pdf = dir.path() + "/sheet.pdf";
    Run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.path() + "/sheet"});
    const QImage sheet(dir.path() + "/sheet.png");
    QCOMPARE(sheet.size(), QSize(842, 595));
    const QRect place = TPagePrinter::Fit(QSize(640, 480), QRect(28, 28, 842 - 56, 595 - 56));
    const auto at = [&](double px, double py) {
        return QPointF(place.x() + px * place.width() / 640, place.y() + py * place.height() / 480);
    };
    const auto colour = [&](QPointF p) { return Near(sheet.pixel(p.toPoint())); };
    QCOMPARE(colour(at(250, 200)), 'r');
    QCOMPARE(colour(at(50, 50)), 'w');
    QCOMPARE(colour(at(600, 450)), 'w');
    QCOMPARE(colour(place.topLeft() - QPointF(3, 3)), 'w');

    // At 600 dpi, across the frame's left line (picture pixels 100 and 101):
    // each row goes white, black, red, with at most two device pixels between
    // two of them, where a picture pixel's edge falls inside them. Smoothing a
    // 640-pixel picture up to the sheet would blend over ten.
    const QPointF from = at(90, 200) * (600.0 / 72);
    Run("pdftoppm",
        {"-r", "600", "-x", QString::number(int(from.x())), "-y", QString::number(int(from.y())),
         "-W", "200", "-H", "20", "-png", "-singlefile", pdf, dir.path() + "/edge"});
    const QImage edge(dir.path() + "/edge.png");
    QCOMPARE(edge.size(), QSize(200, 20));
    for (int y = 0; y < edge.height(); ++y) {
        QString row;
        for (int x = 0; x < edge.width(); ++x) {
            const QChar c = Near(edge.pixel(x, y));
            if (c == '?' || row.isEmpty() || row.back() != c) row += c; // blends each
        }
        QVERIFY2(QRegularExpression("^w\\?{0,2}b\\?{0,2}r$").match(row).hasMatch(),
                 qPrintable(row));
    }
}

void TestPagePrinter::nothingToPrint() {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path() + "/sheet.pdf");
    QVERIFY(!TPagePrinter::Print(QImage(), printer).Ok);
    QVERIFY(!QFile::exists(dir.path() + "/sheet.pdf"));
}

PLATFORM_TEST_MAIN(TestPagePrinter)
#include "tst_pageprinter.moc"
