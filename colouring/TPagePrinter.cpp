/*
 * Prints a picture on one landscape page of a printer. The default-printer entry only finds the
 * device and hands over to the general one, which sets up the page, asks one helper where the
 * picture lies and another how far to enlarge it, then draws. No state is kept between calls, and
 * a failure comes back as text in the result.
 */
#include "TPagePrinter.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

QRect TPagePrinter::Fit(QSize picture, QRect area) {
    if (picture.isEmpty() || area.isEmpty()) return {};
    const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
}

int TPagePrinter::Enlargement(QSize picture, int printedWidth, int dpi) {
    if (picture.isEmpty() || printedWidth <= 0 || dpi <= 0) return 1;
    const double inches = double(printedWidth) / dpi;
    // Rounded up so the print does not fall short of the target: 641 pixels printed 3150 dots wide
    // at 300 dpi cover 10.5 inches, which asks for 3150 / 641 = 4.9, so 5. The limit is then 4800
    // / 641 = 7, and 5 stands.
    const int wanted = int(std::ceil(TargetDpi * inches / picture.width()));
    const int limit = MaxSide / std::max(picture.width(), picture.height());
    // A picture longer than MaxSide has a limit of 0; raising that to 1 keeps clamp's upper bound
    // from falling below its lower one, which is undefined.
    return std::clamp(wanted, 1, std::max(1, limit));
}

TPagePrinter::TResult TPagePrinter::PrintOnDefault(const QImage& picture) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return {false, QStringLiteral("there is no default printer")};
    QPrinter printer(info, QPrinter::HighResolution);
    return Print(picture, printer);
}

TPagePrinter::TResult TPagePrinter::Print(const QImage& picture, QPrinter& printer) {
    if (picture.isNull()) return {false, QStringLiteral("there is no picture")};
    printer.setDocName(QStringLiteral("Vivido"));
    printer.setPageOrientation(QPageLayout::Landscape);
    const double m = MarginMillimetres;
    printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) return {false, QStringLiteral("the printer cannot be opened")};
    // The painter's origin is the top left corner inside the margins.
    const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QRect place = Fit(picture.size(), QRect(QPoint(0, 0), printable));
    const int k = Enlargement(picture.size(), place.width(), printer.resolution());
    const QImage enlarged =
        picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Lossless: a printer fed PDF would otherwise get the picture as a JPEG,
    // whose ringing puts specks of grey around every outline.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(place, enlarged);
    // Ended by hand because the destructor would drop the result; the printer's state is asked
    // once the job is closed.
    if (!painter.end()) return {false, QStringLiteral("the printer failed")};
    if (printer.printerState() == QPrinter::Error)
        return {false, QStringLiteral("the printer reported an error")};
    return {true, {}};
}
