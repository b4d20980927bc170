// The buttons' hit masks: the hit area is the artwork of the hit look as it stands on its
// first frame, where it is at least half opaque, in the button's own space; a still of a
// symbol draws and measures that first frame.
#include "TMovieFixture.h"
#include "TMovieHitMasks.h"
#include "TMovieLoader.h"
#include "TestMain.h"

#include <QPainter>
#include <QTest>

namespace {

// In document space: a ring about (100, 100), 60 out and 30 in; a dot at the corner; a box
// and two squares, one faint and one firm.
const char Art[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='400'>"
    "<path id='ring' d='M 40 100 a 60 60 0 1 0 120 0 a 60 60 0 1 0 -120 0 z m 30 0 a 30 30 0 1 1 "
    "60 0 a 30 30 0 1 1 -60 0 z' fill='#FF00FF' fill-rule='evenodd'/>"
    "<rect id='dot' x='0' y='0' width='10' height='10' fill='#000000'/>"
    "<rect id='box' x='300' y='0' width='200' height='100' fill='#FF0000'/>"
    "<rect id='faint' x='0' y='300' width='100' height='100' fill='#0000FF' fill-opacity='0.3'/>"
    "<rect id='firm' x='200' y='300' width='100' height='100' fill='#0000FF' fill-opacity='0.7'/>"
    "</svg>";

// The box artwork covers 300 to 500 by 0 to 100, so its centre is (400, 50). The key in 'inner'
// puts that centre at (400, 250). The dot joins 'inner' only from frame 2, which lets the tests
// tell a first-frame still from any later one. 'gone' names an id that Art does not contain.
const char Movie[] = "{'stage':[600,400],'art':'hit.svg','symbols':{"
                     "'ring':{'art':'ring'},'dot':{'art':'dot'},'box':{'art':'box'},"
                     "'faint':{'art':'faint'},'firm':{'art':'firm'},'gone':{'art':'gone'},"
                     "'inner':{'clip':{'frames':3,'layers':[{'symbol':'box','keys':[{'f':1,"
                     "'x':400,'y':250}]},{'symbol':'dot','from':2}]}},"
                     "'ringBtn':{'button':{'up':'ring'}},"
                     "'wideHit':{'button':{'up':'dot','hit':'box'}},"
                     "'grownHit':{'button':{'up':'dot','hit':[{'symbol':'box','scale':2}]}},"
                     "'clipHit':{'button':{'up':'dot','hit':'inner'}},"
                     "'faintBtn':{'button':{'up':'faint'}},'firmBtn':{'button':{'up':'firm'}},"
                     "'emptyBtn':{'button':{'up':'gone'}}},'timeline':{}}";

} // namespace

// Loads one movie for all rows and only reads it afterwards. The checks go through TMovieHitMasks:
// Hits for the masks, StillBounds and DrawStill for the first-frame still that they share as their
// idea of a symbol's look.
class TestMovieHitMasks : public QObject {
    Q_OBJECT

    TMovieFixture Files;
    // Set once by initTestCase and kept until the end, because the symbols and the Art handed to
    // the masks live inside it.
    std::unique_ptr<TMovieDocument> Doc;

    // The name must be one that Movie defines, as the result of Find is dereferenced unchecked.
    // The reference is good only while Doc stands.
    const TMovieSymbol& Symbol(const QString& name) const { return *Doc->Find(name); }

private slots:
    // Qt Test runs none of the test functions when this one fails, so they may all count on Doc
    // being set.
    void initTestCase() {
        QVERIFY(!Files.Written("hit.svg", Art).isEmpty());
        const QString movie = Files.Written("hit.json", TMovieFixture::J(Movie));
        QVERIFY(!movie.isEmpty());
        TMovieLoader loader;
        Doc = loader.Load(movie);
        // Only loading is required here. The symbol 'gone' has no artwork, and the movie must load
        // all the same for the rows that use it.
        QVERIFY2(Doc, qPrintable(loader.Error));
    }

    // Points in the button's own space; each is asked of a mask made on the spot and of one
    // made ahead by Prepare, which must agree.
    void hitAreaIsTheHitLooksArtwork_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        // 45 from the centre is midway between the inner radius of 30 and the outer one of 60.
        QTest::newRow("on the ring") << "ringBtn" << QPointF(100 - 45, 100) << true;
        QTest::newRow("in the ring's hole") << "ringBtn" << QPointF(100, 100) << false;
        // The point (43, 43) is inside the ring's bounding box, which starts at 40, but about 81
        // from the centre, so a test against bounds alone would wrongly hit.
        QTest::newRow("ring's box corner") << "ringBtn" << QPointF(100 - 57, 100 - 57) << false;
        // This row and the next stand 2 units either side of the outer radius of 60, which leaves
        // room for the coarseness of a mask.
        QTest::newRow("just inside the ring") << "ringBtn" << QPointF(100 - 58, 100) << true;
        QTest::newRow("just outside the ring") << "ringBtn" << QPointF(100 - 62, 100) << false;
        QTest::newRow("hit look, not up look") << "wideHit" << QPointF(400, 50) << true;
        QTest::newRow("up look only") << "wideHit" << QPointF(5, 5) << false;
        // Scaled by 2 about its own centre, the box covers 200 to 600 by -50 to 150. This point is
        // outside the plain box, which starts at 300, and the next row's 190 is just past the
        // grown edge.
        QTest::newRow("hit part grown") << "grownHit" << QPointF(250, 0) << true;
        QTest::newRow("past the grown part") << "grownHit" << QPointF(190, 50) << false;
        QTest::newRow("clip: its layer's place") << "clipHit" << QPointF(400, 250) << true;
        QTest::newRow("clip: art's own place") << "clipHit" << QPointF(400, 50) << false;
        // The dot covers (5, 5) from frame 2 on, so a hit here would mean that the mask took in
        // more than the first frame.
        QTest::newRow("clip: a later frame's layer") << "clipHit" << QPointF(5, 5) << false;
        // Opacities of 0.3 and 0.7 lie well to each side of the half that decides, so rounding of
        // the alpha cannot turn either row.
        QTest::newRow("under half opaque") << "faintBtn" << QPointF(50, 350) << false;
        QTest::newRow("over half opaque") << "firmBtn" << QPointF(250, 350) << true;
        QTest::newRow("artwork the file lacks") << "emptyBtn" << QPointF(0, 0) << false;
        QTest::newRow("far outside") << "ringBtn" << QPointF(-1e9, 1e9) << false;
    }
    void hitAreaIsTheHitLooksArtwork() {
        QFETCH(QString, button);
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        // Both are new for each row, so no mask left from an earlier row can answer. The first
        // gets no Prepare and has to make its mask inside Hits.
        TMovieHitMasks onTheSpot(Doc->Art), ahead(Doc->Art);
        ahead.Prepare(Symbol(button));
        QCOMPARE(onTheSpot.Hits(Symbol(button), point), hits);
        QCOMPARE(ahead.Hits(Symbol(button), point), hits);
    }

    void stillBounds_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("artwork") << "box" << QRectF(300, 0, 200, 100);
        QTest::newRow("button: its up look") << "wideHit" << QRectF(0, 0, 10, 10);
        // The box is 200 by 100 with its centre moved to (400, 250), so it starts at 400 - 100 =
        // 300 and 250 - 50 = 200. Had the dot of frame 2 been counted, the bounds would reach back
        // to (0, 0).
        QTest::newRow("clip: its first frame") << "inner" << QRectF(300, 200, 200, 100);
        QTest::newRow("artwork the file lacks") << "gone" << QRectF();
    }
    void stillBounds() {
        QFETCH(QString, symbol);
        QFETCH(QRectF, bounds);
        const QRectF r = TMovieHitMasks::StillBounds(Symbol(symbol));
        // The sides are compared within half a unit rather than exactly, and one by one, so a
        // symbol without artwork has to give four numbers near zero.
        QVERIFY2(qAbs(r.left() - bounds.left()) < 0.5 && qAbs(r.top() - bounds.top()) < 0.5 &&
                     qAbs(r.width() - bounds.width()) < 0.5 &&
                     qAbs(r.height() - bounds.height()) < 0.5,
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void drawStillShowsTheFirstFrame_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        const QColor none(0, 0, 0, 0);
        QTest::newRow("clip: its layer's place") << "inner" << QPoint(400, 250) << QColor(Qt::red);
        QTest::newRow("clip: art's own place") << "inner" << QPoint(400, 50) << none;
        QTest::newRow("clip: a later frame's layer") << "inner" << QPoint(5, 5) << none;
        QTest::newRow("button: its up look") << "wideHit" << QPoint(5, 5) << QColor(Qt::black);
        // The hit look would paint this point red, so a transparent pixel shows that only the up
        // look was drawn.
        QTest::newRow("button: not its hit look") << "wideHit" << QPoint(400, 50) << none;
    }
    void drawStillShowsTheFirstFrame() {
        QFETCH(QString, symbol);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        // The image has the size of the stage and the painter has no transform, so a point in
        // document space is the pixel with the same numbers.
        QImage image(600, 400, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the rows that expect nothing drawn need them to
        // be transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        TMovieHitMasks::DrawStill(p, Symbol(symbol), Doc->Art);
        // Painting must be over before the pixels are read back.
        p.end();
        QCOMPARE(image.pixelColor(point), colour);
    }
};

PLATFORM_TEST_MAIN(TestMovieHitMasks)
#include "tst_moviehitmasks.moc"
