#include "TMovieCompositor.h"
#include "TMovieDisplayList.h"
#include "TMovieRasters.h"
#include "TStageFixture.h"
#include "TestMain.h"

#include <QPainter>
#include <QtTest>

namespace {

// A still back and a wide piece under a box that slides by fractions, a disc that turns and
// fades, a box that only fades and a disc that only changes colour; then the movie stops.
const char* Busy =
    "{'stage':[400,300],'art':'pieces.svg','background':'%1','symbols':{'back':{'art':'back'},"
    "'wide':{'art':'wide'},'box':{'art':'box'},'disc':{'art':'disc'}},'timeline':{'frames':%2,"
    "'loop':false,'layers':[{'symbol':'back'},{'symbol':'wide','keys':[{'f':1,'x':10,'y':10,"
    "'alpha':0.5}]},{'symbol':'box','keys':[{'f':1,'x':20,'y':30},{'f':9,'x':61.5,'y':40}]},"
    "{'symbol':'disc','keys':[{'f':1,'x':200,'y':150},{'f':9,'x':230,'y':170,'rotation':90,"
    "'scale':1.5,'alpha':0.3}]},{'symbol':'box','keys':[{'f':1,'x':300,'y':40},{'f':9,'x':300,"
    "'y':40,'alpha':0.2}]},{'symbol':'disc','keys':[{'f':1,'x':300,'y':200},{'f':9,'x':300,"
    "'y':200,'tint':['#00FF00',0.8]}]}]}}";

// The parts of the renderer for one widget.
struct TStage {
    TStageFixture Movie;
    TMovieRasters Rasters;
    TMovieDisplayList List{Rasters};
    TMovieCompositor Compositor{Rasters};
    quint64 Frame = 1;

    TStage(const QByteArray& json, const QSize& size) : Movie(json.constData()) {
        Rasters.SetArt(&Movie.Doc->Art);
        Rasters.SetView(size);
        Compositor.SetSize(size);
        Compositor.SetBackground(Movie.Doc->Background);
    }
    QRegion Update(const QSize& size) {
        const QRegion dirty = List.Update(Movie.Player.Root(), QTransform(), size, Frame);
        Compositor.Restack(List.StillPrefix(), List.All());
        return dirty;
    }
    // Through a clip the painter cannot be painted around: the compositor paints through it.
    void Paint(QImage& image, const QRegion& region, bool clipped) {
        QPainter p(&image);
        if (clipped) p.setClipRect(image.rect());
        Compositor.Paint(p, region, List.Items(), Frame, List.AtRest(), List.AtRest());
    }
    void Step() { Movie.Player.Step(), ++Frame; }
};

QByteArray Json(const char* background, int frames) {
    return QString::fromLatin1(Busy).arg(QLatin1String(background)).arg(frames).toLatin1();
}

} // namespace

class TestCompositor : public QObject {
    Q_OBJECT

private slots:
    // Painting only what changed, frame after frame, leaves the same pixels as painting the
    // last frame whole on a fresh widget: straight into the pixels or through a painter's
    // clip, opaque or transparent, with the base composed while moving and cut at rest.
    void partialRepaintsAddUpToTheWhole_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("size");
        QTest::newRow("straight") << Json("#FFFFFF", 9) << false << 6 << QSize(400, 300);
        QTest::newRow("through a clip") << Json("#FFFFFF", 9) << true << 6 << QSize(400, 300);
        QTest::newRow("transparent") << Json("none", 9) << false << 6 << QSize(400, 300);
        QTest::newRow("at rest, the base cut")
            << Json("#FFFFFF", 9) << false << 20 << QSize(1200, 300);
        QTest::newRow("tall") << Json("#FFFFFF", 9) << false << 9 << QSize(300, 900);
    }
    void partialRepaintsAddUpToTheWhole() {
        QFETCH(QByteArray, json);
        QFETCH(bool, clipped);
        QFETCH(int, frames);
        QFETCH(QSize, size);
        TStage partial(json, size);
        QVERIFY(partial.Movie.Doc);
        QImage a(size, QImage::Format_ARGB32_Premultiplied);
        a.fill(Qt::transparent);
        partial.Paint(a, partial.Update(size), clipped);
        for (int f = 1; f < frames; ++f) {
            partial.Step();
            partial.Paint(a, partial.Update(size), clipped);
        }
        TStage whole(json, size);
        for (int f = 1; f < frames; ++f)
            whole.Step();
        QImage b(size, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        whole.Update(size);
        whole.Paint(b, QRegion(QRect(QPoint(0, 0), size)), clipped);
        QCOMPARE(a, b);
        if (frames > 9) QVERIFY(partial.Compositor.BaseItems() > 0);
    }

    // The stage's background says whether the widget must show what lies below it.
    void opaqueOnlyWithAnOpaqueBackground() {
        TStage opaque(Json("#FFFFFF", 9), QSize(400, 300));
        QVERIFY(opaque.Compositor.Opaque());
        TStage clear(Json("none", 9), QSize(400, 300));
        QVERIFY(!clear.Compositor.Opaque());
    }

    // Rectangles of the same columns right below one another are joined; the pixels stay
    // those of the region, each once.
    void columnsCoverTheRegionOnce_data() {
        QTest::addColumn<QRegion>("region");
        QTest::newRow("empty") << QRegion();
        QRegion two(0, 0, 10, 100);
        two += QRect(20, 30, 10, 10); // splits the first into three bands
        QTest::newRow("two side by side") << two;
        QRegion steps;
        for (int k = 0; k < 8; ++k)
            steps += QRect(k * 7, k * 5, 30, 9);
        QTest::newRow("a staircase") << steps;
    }
    void columnsCoverTheRegionOnce() {
        QFETCH(QRegion, region);
        const std::vector<QRect> columns = TMovieCompositor::Columns(region);
        QRegion covered;
        qint64 area = 0;
        for (const QRect& r : columns) {
            covered += r;
            area += qint64(r.width()) * r.height();
        }
        QCOMPARE(covered, region);
        qint64 regionArea = 0;
        for (const QRect& r : region)
            regionArea += qint64(r.width()) * r.height();
        QCOMPARE(area, regionArea);
        QVERIFY(columns.size() <= size_t(region.rectCount()));
    }
};

PLATFORM_TEST_MAIN(TestCompositor)
#include "tst_compositor.moc"
