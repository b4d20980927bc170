/*
 * Walks one book through its thirty shipped pages and checks each against the resource it came
 * from: the expected picture, no colour that combining the page's colours cannot explain, and a
 * red fill that leaves the number of black pixels unchanged. One TBook serves the whole walk, so
 * errors would pile up and the brush stays the start's red.
 */
#include "BookFixture.h"
#include "TResourceStream.h"

#include <QObject>

using book::TBook;

namespace {

const QSize WorkArea(640, 480);

QImage ShippedPage(int page) {
    const TResourceStream stream(QString::asprintf("G%.3d", page), "GIF");
    return QImage::fromData(stream.Data(), "gif");
}

// Every colour an AND of some of the page's palette colours can give.
QSet<QRgb> AndClosure(const QSet<QRgb>& palette) {
    QSet<QRgb> closure = palette;
    // ANDing 0x666666 with 0xC0C0C0 gives 0x404040, for example. The rounds come to an end because
    // an AND only clears bits.
    for (bool grew = true; grew;) {
        grew = false;
        // The loop runs over a copy, as inserting into the set being walked would invalidate its
        // iterators.
        for (QRgb a : QSet<QRgb>(closure))
            for (QRgb b : palette)
                if (!closure.contains(a & b)) closure.insert(a & b), grew = true;
    }
    return closure;
}

QPoint FirstWhite(const QImage& picture) {
    // The search covers only the lower right quarter, from the middle on; {-1, -1} means no white
    // there.
    for (int y = picture.height() / 2; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) return {x, y};
    return {-1, -1};
}

int BlackCount(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += (picture.pixel(x, y) & 0xFFFFFF) == 0;
    return n;
}

} // namespace

// The book with the thirty pages the program ships, on a 1024 x 768 screen.
class TestVividoShipped : public QObject {
    Q_OBJECT

private slots:
    void everyPage();
};

void TestVividoShipped::everyPage() {
    TBook b;
    b.Command("20");
    for (int page = 1; page <= vivido::TFrmMain::PageCount; ++page) {
        if (page > 1) b.Command("22");
        QCOMPARE(b.Form->PageNo(), page);
        QVERIFY(b.Errors.Messages.isEmpty());
        const QImage source = ShippedPage(page);
        QCOMPARE(b.Picture(), book::ExpectedPicture(source, WorkArea));
        const QSet<QRgb> allowed = AndClosure(book::Colours(source));
        QVERIFY(book::Colours(b.Picture()).subtract(allowed).isEmpty());
        // A fill in a white area never paints over the outline.
        const int black = BlackCount(b.Picture());
        const QPoint at = FirstWhite(b.Picture());
        QVERIFY(at.x() >= 0);
        b.Press(at);
        QCOMPARE(b.Picture().pixelColor(at), QColor(255, 0, 0));
        QCOMPARE(BlackCount(b.Picture()), black);
    }
    b.Command("22");
    QCOMPARE(b.Form->PageNo(), 1);
}

PLATFORM_TEST_MAIN(TestVividoShipped)
#include "tst_vivido_shipped.moc"
