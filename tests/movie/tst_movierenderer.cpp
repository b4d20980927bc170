// The renderer through its public face (Update, Paint): what it paints after a change is the
// picture a full repaint gives, pieces larger than the view are drawn exactly for their part,
// and a repaint keeps to what a piece's raster shows.
#include "TMovieFixture.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"
#include "TestMain.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

class TestMovieRenderer : public QObject {
    Q_OBJECT

    TMovieFixture Files;
    static QByteArray J(const char* text) { return TMovieFixture::J(text); }
    static QByteArray Stripes(int width, const QByteArray& more = {}) {
        return TMovieFixture::Stripes(width, more);
    }

    // A movie's player and a renderer of it at 1024x768, not played yet; empty when the
    // movie does not load.
    struct TStaged {
        TMoviePlayer Player;
        TMovieRenderer Renderer;
    };
    static std::unique_ptr<TStaged> Staged(const QString& movie) {
        auto stage = std::make_unique<TStaged>();
        TMovieLoader loader;
        stage->Player.SetDocument(loader.Load(movie));
        if (!stage->Player.Document()) return nullptr;
        stage->Renderer.SetDocument(stage->Player.Document());
        stage->Renderer.SetSize({1024, 768});
        return stage;
    }

private slots:
    void initTestCase() { QVERIFY(Files.Ready()); }

    // Painting only what changed must give, frame after frame, the picture a full repaint
    // gives: through tweens, paths, a clip that blinks, looks under the mouse and the still
    // bottom composed into its base image; on the fixture and on both panels.
    void partialRepaintsMatchFullOnes_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<int>("frames");
        QTest::newRow("fixture") << QString() << 60;
        QTest::newRow("vivido panel") << QString(":/panels/vivido/movie.json") << 80;
        QTest::newRow("tangram panel") << QString(":/panels/tangram/movie.json") << 160;
    }
    void partialRepaintsMatchFullOnes() {
        QFETCH(QString, movie);
        QFETCH(int, frames);
        TMovieLoader loader;
        auto doc = loader.Load(movie.isEmpty() ? Files.Movie() : movie);
        QVERIFY(doc);
        TMoviePlayer player;
        player.SetDocument(std::move(doc));
        TMovieRenderer renderer;
        renderer.SetDocument(player.Document());
        renderer.SetSize({640, 480});
        QImage partial(640, 480, QImage::Format_RGB32), full = partial;
        player.Play();
        int based = 0;
        const QPointF button = movie.isEmpty() ? QPointF(500, 300) : QPointF(838, 730);
        for (int f = 1; f <= frames; ++f) {
            if (f == frames - 28) player.MouseMove(button, false);
            if (f == frames - 24) player.PlayTarget("blinker");
            if (f == frames - 16) player.MousePress(button);
            if (f == frames - 15) player.MouseRelease(button);
            if (f == frames - 10) player.MouseMove({1, 1}, false);
            const QRegion dirty = renderer.Update(player.Root());
            {
                QPainter p(&partial);
                renderer.Paint(p, dirty);
            }
            {
                QPainter p(&full);
                renderer.Paint(p, QRect(0, 0, 640, 480));
            }
            QVERIFY2(partial == full, qPrintable(QString("frame %1").arg(f)));
            based = std::max(based, renderer.BaseItems());
            player.Step();
            QString command, args;
            while (player.TakeCommand(command, args)) {
            }
        }
        QVERIFY(based > 0); // the base image was in use
    }

    // A piece far wider than the widget, sliding a pixel a frame, is drawn exactly for its
    // part in the widget: crisp edges (a resampled rung would blur them), and each new
    // place painted although the part starts at the widget's edge every time.
    void pieceLargerThanTheWidgetDrawnExactly() {
        QVERIFY(!Files.Written("stripes.svg", Stripes(6000)).isEmpty());
        const QString movie = Files.Written(
            "wide.json", J("{'stage':[1024,768],'art':'stripes.svg','symbols':{'s':{'art':"
                           "'stripes'}},'timeline':{'frames':40,'layers':[{'symbol':'s','keys':"
                           "[{'f':1,'x':1000},{'f':40,'x':961}]}]}}"));
        QVERIFY(!movie.isEmpty());
        const auto stage = Staged(movie);
        QVERIFY(stage);
        TMoviePlayer& player = stage->Player;
        TMovieRenderer& renderer = stage->Renderer;
        QImage partial(1024, 768, QImage::Format_RGB32), full = partial;
        player.Play();
        for (int f = 1; f <= 40; ++f) {
            const QRegion dirty = renderer.Update(player.Root());
            QVERIFY2(f == 1 || !dirty.isEmpty(), qPrintable(QString("frame %1").arg(f)));
            {
                QPainter p(&partial);
                renderer.Paint(p, dirty);
            }
            {
                QPainter p(&full);
                renderer.Paint(p, QRect(0, 0, 1024, 768));
            }
            QVERIFY2(partial == full, qPrintable(QString("frame %1").arg(f)));
            for (int x = 0; x < 1024; ++x) {
                const QRgb c = full.pixel(x, 400);
                QVERIFY2(c == qRgb(255, 0, 0) || c == qRgb(0, 0, 255),
                         qPrintable(QString("frame %1, x %2: %3").arg(f).arg(x).arg(c, 0, 16)));
            }
            player.Step();
        }
    }

    // The base under a piece sliding at rest is kept in columns, cut from the base the intro
    // made: what the slide uncovers is the picture beneath, also where it crosses from one
    // column into the next.
    void baseInColumnsShowsThePictureBeneath() {
        const QByteArray dot = "<g id='dot'><rect x='0' y='0' width='20' height='20' "
                               "fill='#00FF00'/></g>";
        QVERIFY(!Files.Written("columns.svg", Stripes(1024, dot)).isEmpty());
        const QString movie = Files.Written(
            "columns.json",
            J("{'stage':[1024,768],'art':'columns.svg','symbols':{'bg':{'art':'stripes'},"
              "'dot':{'art':'dot'},'slide':{'clip':{'frames':40,'layers':[{'symbol':'dot','keys':"
              "[{'f':1,'x':200,'y':400},{'f':40,'x':320,'y':400}]}]}}},'timeline':{'frames':6,"
              "'actions':{'6':[['stop']]},'layers':[{'symbol':'bg'},{'symbol':'slide'}]}}"));
        QVERIFY(!movie.isEmpty());
        const auto stage = Staged(movie);
        QVERIFY(stage);
        TMoviePlayer& player = stage->Player;
        TMovieRenderer& renderer = stage->Renderer;
        QImage image(1024, 768, QImage::Format_RGB32);
        image.fill(Qt::black);
        player.Play();
        for (int f = 1; f <= 45; ++f) {
            const QRegion dirty = renderer.Update(player.Root());
            {
                QPainter p(&image);
                renderer.Paint(p, dirty);
            }
            for (int y : {395, 410, 425}) {
                for (int x = 0; x < 1024; ++x) {
                    const QRgb c = image.pixel(x, y);
                    const QRgb stripe = (x / 40) % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0);
                    QVERIFY2(
                        c == stripe || c == qRgb(0, 255, 0),
                        qPrintable(
                            QString("frame %1, at %2, %3: %4").arg(f).arg(x).arg(y).arg(c, 0, 16)));
                }
            }
            player.Step();
        }
        QVERIFY(renderer.BaseItems() > 0);
    }

    // At rest a piece repaints where its raster shows something: the corners of a turned
    // disc's bounds are transparent and stay out of the repaints as it slides in its clip.
    void repaintsKeepToWhatARasterShows() {
        const QString movie = Files.Written(
            "sliding.json",
            J("{'stage':[1024,768],'art':'player.svg','symbols':{'disc':{'art':'disc'},"
              "'slide':{'clip':{'frames':10,'layers':[{'symbol':'disc','keys':[{'f':1,'x':300,"
              "'rotation':45},{'f':10,'x':390,'rotation':45}]}]}}},'timeline':{'frames':1,"
              "'actions':{'1':[['stop']]},'layers':[{'symbol':'slide'}]}}"));
        QVERIFY(!movie.isEmpty());
        const auto stage = Staged(movie);
        QVERIFY(stage);
        TMoviePlayer& player = stage->Player;
        TMovieRenderer& renderer = stage->Renderer;
        QImage image(1024, 768, QImage::Format_RGB32);
        player.Play();
        QRect swept;
        for (int f = 1; f <= 3; ++f) {
            const QRegion dirty = renderer.Update(player.Root());
            swept = dirty.boundingRect();
            QPainter p(&image);
            renderer.Paint(p, dirty);
            p.end();
            player.Step();
        }
        // The disc is 80 pixels wide and slides 10 a frame; its turned bounds are 113 wide.
        // A repaint must take in the disc where it was and where it is (90 across), and
        // stays narrower and lower than the turned bounds alone.
        const double turned = 80 * std::sqrt(2.0);
        QVERIFY2(swept.width() >= 90 && swept.width() < turned && swept.height() >= 80 &&
                     swept.height() < turned,
                 qPrintable(QString("%1x%2").arg(swept.width()).arg(swept.height())));
    }
};

PLATFORM_TEST_MAIN(TestMovieRenderer)
#include "tst_movierenderer.moc"
