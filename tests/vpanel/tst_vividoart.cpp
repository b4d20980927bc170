// The committed artwork of Vivido's front panel against the places and colours
// the panel relies on: every element the movie names exists, lies inside its
// place on the stage at rest, and shows its colour.
#include "TestMain.h"
#include "VividoPanel.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The ":/" prefix reads from the resources built into the program, so the artwork must be linked
// in for the load to succeed.
const char* const ArtPath = ":/panels/vivido/vivido.svg";
// The SVG's view box is checked against this rectangle before the tests run, so one SVG unit is
// one stage pixel and the numbers below can be read as either.
const QRectF Stage(0, 0, 1024, 768);

// Places are written as x range; y range, inclusive of the outline's antialiasing.
QRectF Place(double x0, double x1, double y0, double y1) {
    // Both x values come before both y values, unlike QRectF's own x, y, width, height: Place(232,
    // 792, 56, 141) is 560 wide and 85 high.
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

QRectF StageBounds(QSvgRenderer& svg, const QString& id) {
    // The bounds leave out the transforms of the element's parent groups, so these are applied
    // here. Without them an element inside a moved group would be reported at the wrong place.
    return svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
}

QString Describe(const QString& id, const QRectF& r) {
    return QString("%1 lies at %2-%3; %4-%5")
        .arg(id)
        .arg(r.left(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// Draws one element alone on a transparent, stage-sized image. Pixel (x, y) of the result is stage
// pixel (x, y), which lets the tests probe it with stage coordinates.
QImage RenderElement(QSvgRenderer& svg, const QString& id) {
    QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The renderer stretches the element to fill the rectangle it is given, so it gets the
    // element's own stage bounds, which keep both its size and its position.
    svg.render(&p, id, StageBounds(svg, id));
    return img;
}

QJsonObject Movie() {
    QFile f(QString::fromLatin1(VividoPanelMovie));
    // A file that does not open, like one that does not parse, gives an empty object.
    // everyNamedElementExists then stops at its first comparison.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Every art id the movie's symbols name.
QStringList ArtIds(const QJsonObject& movie) {
    QStringList ids;
    const QJsonObject symbols = movie["symbols"].toObject();
    // Iterating a JSON object this way yields its values, not its keys. Symbols without "art",
    // such as clips, are passed over.
    for (const QJsonValue sym : symbols)
        if (sym.toObject().contains("art")) ids << sym.toObject()["art"].toString();
    return ids;
}

// A missing "layers" reads as an empty array, so a caller may pass the empty object of a symbol
// that has no clip and nothing is added.
void CollectLayers(const QJsonObject& timeline, QStringList& names) {
    for (const QJsonValue layer : timeline["layers"].toArray())
        names << layer.toObject()["symbol"].toString();
}

// Every symbol name the movie uses: in layers, and in the looks of buttons.
QStringList UsedSymbols(const QJsonObject& movie) {
    QStringList names;
    CollectLayers(movie["timeline"].toObject(), names);
    for (const QJsonValue v : movie["symbols"].toObject()) {
        const QJsonObject sym = v.toObject();
        CollectLayers(sym["clip"].toObject(), names);
        // A look is either one symbol name or an array of parts that each name a symbol. toArray()
        // on a string is empty, so just one of the two forms adds names.
        for (const QJsonValue look : sym["button"].toObject()) {
            if (look.isString()) names << look.toString();
            for (const QJsonValue part : look.toArray())
                names << part.toObject()["symbol"].toString();
        }
    }
    // Names may repeat here, which only means that the same lookup is made again.
    return names;
}

// The colour most of the element's opaque pixels have.
QColor MainColour(const QImage& img) {
    QHash<QRgb, int> count;
    // Partly transparent pixels are left out, because antialiased edges would add blended colours
    // that belong to no area of the artwork.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255) ++count[img.pixel(x, y)];
    // Zero is a transparent pixel and so is never counted. Its count reads as 0 and the first real
    // colour replaces it. An image without opaque pixels ends up as black.
    QRgb best = 0;
    for (auto it = count.begin(); it != count.end(); ++it)
        if (it.value() > count.value(best)) best = it.key();
    return QColor(best);
}

} // namespace

// The test functions share one renderer, loaded in initTestCase. If that fails, Qt Test runs none
// of them, so they use Svg without checking that it is loaded.
class TVividoArtTest : public QObject {
    Q_OBJECT
    QSvgRenderer Svg;

private slots:
    void initTestCase() {
        QVERIFY(VividoPanelLinked());
        QVERIFY(Svg.load(QString::fromLatin1(ArtPath)));
        QCOMPARE(Svg.viewBoxF(), Stage);
    }

    void everyNamedElementExists() {
        const QJsonObject movie = Movie();
        QCOMPARE(movie["art"].toString(), QString("vivido.svg"));
        const QStringList ids = ArtIds(movie);
        // The loop below would pass on an empty list, so this makes sure that the movie was really
        // read and its art ids found.
        QVERIFY(ids.size() > 40);
        for (const QString& id : ids)
            QVERIFY2(Svg.elementExists(id), qPrintable(id));
        const QStringList symbols = movie["symbols"].toObject().keys();
        for (const QString& name : UsedSymbols(movie))
            QVERIFY2(symbols.contains(name), qPrintable(name));
    }

    void elementInItsPlace_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QRectF>("place");
        QTest::newRow("title") << "title" << Place(232, 792, 56, 141);
        QTest::newRow("sun") << "sun" << Place(23, 194, 47, 218);
        // across the whole screen beside the stage, and below it down to a tall screen's foot
        QTest::newRow("bar") << "bar" << Place(-640, 1664, 695, 768);
        // The numbers are the stage plus 640 on each side: 0 - 640 = -640, 1024 + 640 = 1664 and
        // 768 + 640 = 1408. This part begins one pixel above the foot of the bar.
        QTest::newRow("bar-deep") << "bar-deep" << Place(-640, 1664, 767, 1408);
        // Both faces of the music toggle have the same place, so the control does not jump when
        // one replaces the other.
        QTest::newRow("music on") << "pause-face" << Place(28, 88, 678, 738);
        QTest::newRow("music off") << "play-face" << Place(28, 88, 678, 738);
        const char* looks[] = {"up", "over", "down"};
        for (const char* look : looks) {
            QTest::addRow("prev %s", look)
                << QString("prev-%1").arg(look) << Place(97, 183, 258, 334);
            // The place mirrors that of prev about the middle of the stage: 1024 - 183 = 841 and
            // 1024 - 97 = 927.
            QTest::addRow("next %s", look)
                << QString("next-%1").arg(look) << Place(841, 927, 258, 334);
        }
        for (const char* look : {"up", "over"}) {
            QTest::addRow("help %s", look)
                << QString("help-%1").arg(look) << Place(782, 894, 704, 755);
            QTest::addRow("exit %s", look)
                << QString("exit-%1").arg(look) << Place(903, 1014, 704, 755);
        }
        // the controls that take back, keep and print, left of help on the bar
        const struct {
            // Each is 112 wide with 9 between neighbours, and print ends at 773, 9 before help
            // begins at 782. Moving one means moving the others to keep the row even.
            const char* Name;
            int X0, X1;
        } added[] = {{"undo", 419, 531}, {"save", 540, 652}, {"print", 661, 773}};
        for (const auto& b : added)
            for (const char* look : looks)
                QTest::addRow("%s %s", b.Name, look)
                    << QString("%1-%2").arg(b.Name, look) << Place(b.X0, b.X1, 704, 755);
        // The number is padded to two digits, giving swatch01 to swatch10. All ten lie in the same
        // place.
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("swatch %d", n)
                << QString("swatch%1").arg(n, 2, 10, QChar('0')) << Place(65, 152, 89, 176);
    }

    void elementInItsPlace() {
        QFETCH(QString, id);
        QFETCH(QRectF, place);
        QVERIFY2(Svg.elementExists(id), qPrintable(id));
        const QRectF bounds = StageBounds(Svg, id);
        // One pixel of overhang is allowed on each side. For prev, whose place is 86 by 76, the
        // bounds may be at most 88 by 78 and, by the next check, must exceed 60.2 by 53.2.
        QVERIFY2(place.adjusted(-1, -1, 1, 1).contains(bounds), qPrintable(Describe(id, bounds)));
        // The element fills most of its place, so it is where it is expected, not just inside.
        QVERIFY(bounds.width() > place.width() * 0.7 && bounds.height() > place.height() * 0.7);
    }

    void soundWavesRightOfTheSpeaker() {
        const QRectF disc = StageBounds(Svg, "pause-face");
        for (const char* id : {"waves3", "waves2", "waves1", "waves0"}) {
            const QRectF b = StageBounds(Svg, id);
            QVERIFY2(disc.contains(b) && b.left() > disc.center().x(), qPrintable(Describe(id, b)));
        }
        // they shrink: three arcs reach further than two, two than one
        QVERIFY(StageBounds(Svg, "waves3").right() > StageBounds(Svg, "waves2").right());
        // waves0 is not part of this order; it is only held to the right half of the disc.
        QVERIFY(StageBounds(Svg, "waves2").right() > StageBounds(Svg, "waves1").right());
    }

    // A stage pixel inside the hole, so that the work area, rounded to whole pixels, hides it.
    void backdropLiesJustInsideTheHole() {
        // The hole is 640 by 480 around (512, 384), so it spans 192-832 and 144-624. One pixel
        // less on each side gives these numbers, with no tolerance added.
        QCOMPARE(StageBounds(Svg, "backdrop"), Place(193, 831, 145, 623));
        const QImage img = RenderElement(Svg, "backdrop");
        QCOMPARE(QColor(img.pixel(512, 384)), QColor("#FFFF00"));
    }

    // Past every edge of the stage as far as a 21:9 or a 9:16 screen shows.
    void backgroundCoversTheStageAndItsBleed() {
        // With the whole stage fitted, a 21:9 screen is 1792 wide at height 768 and shows 384
        // beyond each side. A 9:16 screen is about 1820 tall at width 1024 and shows about 526
        // above and below. Both stay within 640.
        QVERIFY(StageBounds(Svg, "bg").contains(Stage.adjusted(-640, -640, 640, 640)));
    }

    void brushInItsPlace_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRectF>("tip");
        QTest::addColumn<QRectF>("brush");
        QTest::addColumn<QColor>("swatch");
        // The colours repeat, in the same order, those in swatchShowsItsColour_data, so a changed
        // paint colour has to be entered in both.
        QTest::newRow("btn01") << 1 << Place(22, 108, 406, 451) << Place(0, 124, 400, 696)
                               << QColor("#FF0000");
        QTest::newRow("btn02") << 2 << Place(64, 126, 501, 570) << Place(0, 155, 496, 768)
                               << QColor("#FF7F00");
        QTest::newRow("btn03") << 3 << Place(144, 191, 668, 746) << Place(120, 384, 643, 768)
                               << QColor("#7A327C");
        QTest::newRow("btn04") << 4 << Place(313, 371, 645, 717) << Place(235, 380, 636, 768)
                               << QColor("#0A50A1");
        QTest::newRow("btn05") << 5 << Place(417, 458, 649, 728) << Place(412, 648, 629, 768)
                               << QColor("#919BC9");
        QTest::newRow("btn06") << 6 << Place(549, 594, 646, 727) << Place(545, 728, 630, 768)
                               << QColor("#FBC0DF");
        QTest::newRow("btn07") << 7 << Place(676, 742, 640, 707) << Place(580, 766, 636, 768)
                               << QColor("#FFFF00");
        QTest::newRow("btn08") << 8 << Place(874, 956, 588, 638) << Place(865, 1024, 549, 661)
                               << QColor("#33A02C");
        QTest::newRow("btn09") << 9 << Place(894, 966, 445, 501) << Place(883, 1024, 436, 564)
                               << QColor("#8BD3E5");
        QTest::newRow("btn10") << 10 << Place(900, 984, 176, 224) << Place(889, 1024, 0, 243)
                               << QColor("#FFFFFF");
    }

    // The bristles lie in the tip's place and are painted in the swatch; every
    // look of the brush stays within the brush's place on the stage.
    void brushInItsPlace() {
        QFETCH(int, n);
        QFETCH(QRectF, tip);
        QFETCH(QRectF, brush);
        QFETCH(QColor, swatch);
        const QString name = QString("btn%1").arg(n, 2, 10, QChar('0'));
        const QRectF bristles = StageBounds(Svg, name + "-tip");
        QVERIFY2(tip.adjusted(-3, -3, 3, 3).contains(bristles),
                 qPrintable(Describe(name, bristles)));
        // For btn01, whose tip place is 86 by 45, the bristles must be more than 51.6 wide and 27
        // high.
        QVERIFY(bristles.width() > tip.width() * 0.6 && bristles.height() > tip.height() * 0.6);
        for (const char* look : {"up", "over", "down"}) {
            // Handles may run off the stage, so only the visible part is measured. A look that
            // lies wholly outside leaves an empty rectangle, which no place contains, and fails.
            const QRectF b = StageBounds(Svg, name + "-" + look).intersected(Stage);
            QVERIFY2(brush.adjusted(-4, -4, 4, 4).contains(b),
                     qPrintable(Describe(name + "-" + look, b)));
        }
        // The most frequent colour is compared rather than one pixel, so shading and outlines do
        // not matter as long as the swatch colour covers more pixels than any other single colour.
        QCOMPARE(MainColour(RenderElement(Svg, name + "-tip")).name(), swatch.name());
    }

    void swatchShowsItsColour_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QColor>("colour");
        const char* colours[] = {"#FF0000", "#FF7F00", "#7A327C", "#0A50A1", "#919BC9",
                                 "#FBC0DF", "#FFFF00", "#33A02C", "#8BD3E5", "#FFFFFF"};
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("swatch %d", n) << n << QColor(colours[n - 1]);
    }

    // The colour must match exactly here, so the probed point has to lie on flat paint. (120, 150)
    // is right of and below the middle of the swatch's place, about (108, 132).
    void swatchShowsItsColour() {
        QFETCH(int, n);
        QFETCH(QColor, colour);
        const QString id = QString("swatch%1").arg(n, 2, 10, QChar('0'));
        const QImage img = RenderElement(Svg, id);
        // below the gloss, in the lower half of the disc
        QCOMPARE(QColor(img.pixel(120, 150)).name(), colour.name());
    }

    void rolledOverLooksDiffer_data() {
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("other");
        QTest::newRow("prev over") << "prev-up"
                                   << "prev-over";
        QTest::newRow("next over") << "next-up"
                                   << "next-over";
        QTest::newRow("help over") << "help-up"
                                   << "help-over";
        QTest::newRow("exit over") << "exit-up"
                                   << "exit-over";
        for (const char* b : {"undo", "save", "print"})
            for (const char* look : {"over", "down"})
                QTest::addRow("%s %s", b, look)
                    << QString("%1-up").arg(b) << QString("%1-%2").arg(b, look);
        for (int n = 1; n <= 10; ++n) {
            const QString b = QString("btn%1-").arg(n, 2, 10, QChar('0'));
            QTest::addRow("btn%02d over", n) << b + "up" << b + "over";
            QTest::addRow("btn%02d down", n) << b + "up" << b + "down";
        }
    }

    void rolledOverLooksDiffer() {
        QFETCH(QString, up);
        QFETCH(QString, other);
        const QImage a = RenderElement(Svg, up);
        const QImage b = RenderElement(Svg, other);
        // The whole stage is compared, so a look that only moves counts as different too. Pixels
        // transparent in both looks add nothing.
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        QVERIFY2(differing > 150, qPrintable(QString::number(differing)));
    }

    // The two arrow points mirror each other, 1024 - 150 = 874. restingPanel in
    // tst_vividopanel.cpp probes the same points for the looks at rest, so moved artwork affects
    // both tests.
    void arrowColours_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("prev up") << "prev-up" << QPoint(150, 301) << QColor("#FF7F00");
        QTest::newRow("prev over") << "prev-over" << QPoint(150, 301) << QColor("#FF0000");
        QTest::newRow("next up") << "next-up" << QPoint(874, 301) << QColor("#003399");
        QTest::newRow("next over") << "next-over" << QPoint(874, 301) << QColor("#FF0000");
        QTest::newRow("help face") << "help-up" << QPoint(880, 747) << QColor("#00A0C6");
    }

    // The colour given for the look shows in the middle of the arrow's shaft,
    // within the soft shading of its gradient.
    void arrowColours() {
        QFETCH(QString, id);
        QFETCH(QPoint, inside);
        QFETCH(QColor, colour);
        const QColor got = RenderElement(Svg, id).pixel(inside);
        // The differences of the three channels are added up: 13 in each gives 39 and passes, 14
        // in each gives 42 and fails. A point that misses the artwork reads as black, at least 204
        // away from each colour listed.
        const int d = qAbs(got.red() - colour.red()) + qAbs(got.green() - colour.green()) +
                      qAbs(got.blue() - colour.blue());
        QVERIFY2(d < 40, qPrintable(got.name()));
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a source file, and
// its generated code needs to see the full class.
PLATFORM_TEST_MAIN(TVividoArtTest)
#include "tst_vividoart.moc"
