#include "THeap.h"
#include "TMovieCompositor.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"
#include "TMovieTuning.h"
#include "TestMain.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// The renderer's strips are a way of painting, not a look: left out, every frame of the
// panels must come out the same, pixel for pixel.
class TestRendererTricks : public QObject {
    Q_OBJECT

    // Puts the switches back as they were, whatever a test did to them.
    struct TKeep {
        TMovieCompositor::TTricks Was = TMovieCompositor::Tricks();
        ~TKeep() { TMovieCompositor::SetTricks(Was); }
    };

    static void PaintWith(bool strips, TMovieRenderer& renderer, QImage& image,
                          const QRegion& region) {
        TMovieCompositor::TTricks tricks;
        tricks.Strips = strips;
        TMovieCompositor::SetTricks(tricks);
        QPainter p(&image);
        renderer.Paint(p, region);
    }

private slots:
    // The intros repaint the whole stage (the strips' case), then the pieces at rest repaint
    // little (one thread, straight into the pixels); a portrait screen cuts other strips.
    void stripsLeftOutPaintTheSamePixels_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::newRow("vivido panel")
            << QString(":/panels/vivido/movie.json") << QSize(1024, 768) << 80;
        QTest::newRow("tangram panel")
            << QString(":/panels/tangram/movie.json") << QSize(1024, 768) << 120;
        QTest::newRow("tangram panel, portrait")
            << QString(":/panels/tangram/movie.json") << QSize(600, 1024) << 120;
    }
    void stripsLeftOutPaintTheSamePixels() {
        QFETCH(QString, movie);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        const TKeep keep;
        TMovieLoader loader;
        auto doc = loader.Load(movie);
        QVERIFY(doc);
        TMoviePlayer player;
        player.SetDocument(std::move(doc));
        TMovieRenderer renderer;
        renderer.SetDocument(player.Document());
        renderer.SetSize(size);
        QImage on(size, QImage::Format_RGB32);
        on.fill(Qt::black);
        QImage off = on;
        player.Play();
        for (int f = 1; f <= frames; ++f) {
            const QRegion dirty = renderer.Update(player.Root());
            renderer.Advance(player.Steps());
            PaintWith(true, renderer, on, dirty);
            PaintWith(false, renderer, off, dirty);
            QVERIFY2(on == off, qPrintable(QString("frame %1").arg(f)));
            player.Step();
            QString command, args;
            while (player.TakeCommand(command, args)) {
            }
        }
    }

    // The tuning's one switch for each trick reaches that trick and no other.
    void eachSwitchReachesItsTrick_data() {
        QTest::addColumn<int>("off");
        QTest::newRow("map threshold") << 0;
        QTest::newRow("discard") << 1;
        QTest::newRow("trim") << 2;
        QTest::newRow("strips") << 3;
    }
    void eachSwitchReachesItsTrick() {
        QFETCH(int, off);
        const TKeep keep;
        const THeap::TTricks heapWas = THeap::Tricks();
        TMovieTuning::TTricks tricks;
        bool* const each[] = {&tricks.MapThreshold, &tricks.Discard, &tricks.Trim, &tricks.Strips};
        *each[off] = false;
        TMovieTuning::SetTricks(tricks);
        const THeap::TTricks heap = THeap::Tricks();
        const bool seen[] = {heap.MapThreshold, heap.Discard, heap.Trim,
                             TMovieCompositor::Tricks().Strips};
        THeap::SetTricks(heapWas);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(seen[i], i != off);
    }
};

PLATFORM_TEST_MAIN(TestRendererTricks)
#include "tst_renderertricks.moc"
