#include "TMovieRenderer.h"
#include "TMovieTuning.h"
#include "TStageFixture.h"
#include "TestMain.h"

#include <QPainter>
#include <QtTest>

namespace {

// A box shown on the first two frames over a back that stays, in a movie of `fps` frames a
// second that goes on for a while.
QByteArray Leaving(int fps, int frames) {
    return QString::fromLatin1(
               "{'stage':[400,300],'fps':%1,'art':'pieces.svg','symbols':{'back':{'art':'back'},"
               "'box':{'art':'box'}},'timeline':{'frames':%2,'loop':false,'layers':[{'symbol':"
               "'back'},{'symbol':'box','to':2,'keys':[{'f':1,"
               "'x':100,'y':100}]}]}}")
        .arg(fps)
        .arg(frames)
        .toLatin1()
        .replace('\'', '"');
}

// Steps a movie frame by frame as the control does: the stage, its repaint, the clock.
struct TClocked {
    TStageFixture Movie;
    TMovieRenderer Renderer;
    QImage Widget{400, 300, QImage::Format_ARGB32_Premultiplied};

    explicit TClocked(const QByteArray& json) : Movie(json.constData()) {
        Renderer.SetDocument(Movie.Doc.get());
        Renderer.SetSize(Widget.size());
        Frame();
    }
    void Frame() {
        Renderer.Advance(Movie.Player.Steps());
        const QRegion dirty = Renderer.Update(Movie.Player.Root());
        QPainter p(&Widget);
        Renderer.Paint(p, dirty);
    }
    void Step(quint64 frames) {
        while (frames-- > 0) {
            Movie.Player.Step();
            Frame();
        }
    }
};

} // namespace

class TestMemoryPolicy : public QObject {
    Q_OBJECT

private slots:
    // A duration of the tuning is the same time at every rate the format allows.
    void framesOfADuration_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("frames");
        QTest::newRow("half a second at 24") << 500 << 24 << 12;
        QTest::newRow("half a second at 120") << 500 << 120 << 60;
        QTest::newRow("four seconds at 1") << 4000 << 1 << 4;
        QTest::newRow("never less than one") << 83 << 1 << 1;
        QTest::newRow("nothing: one frame") << 0 << 60 << 1;
        QTest::newRow("rounded") << 83 << 24 << 2;
        QTest::newRow("a rate out of range counts as the nearest") << 1000 << 0 << 1;
    }
    void framesOfADuration() {
        QFETCH(int, ms);
        QFETCH(int, fps);
        QFETCH(int, frames);
        QCOMPARE(TMovieTuning::Frames(ms, fps), quint64(frames));
    }

    // A raster out of use is kept for the same time at any rate, then goes; what stays on
    // the stage stays cached.
    void unusedRasterGoesAfterItsTime_data() {
        QTest::addColumn<int>("fps");
        QTest::newRow("1 fps") << 1;
        QTest::newRow("24 fps") << 24;
        QTest::newRow("120 fps") << 120;
    }
    void unusedRasterGoesAfterItsTime() {
        QFETCH(int, fps);
        const quint64 keep = TMovieTuning::Frames(TMovieTuning::KeepMs, fps);
        TClocked m(Leaving(fps, int(keep) + 20));
        QVERIFY(m.Movie.Doc);
        m.Step(1); // the box's last frame
        const int shown = m.Renderer.Rasters().CostKiB();
        QVERIFY(shown > 0);
        m.Step(keep - 1);
        QCOMPARE(m.Renderer.Rasters().CostKiB(), shown);
        m.Step(3);
        const int after = m.Renderer.Rasters().CostKiB();
        QVERIFY2(after < shown && after > 0,
                 qPrintable(QString("%1 KiB, then %2").arg(shown).arg(after)));
        // The back, still on the stage, is drawn from its kept raster.
        const int made = m.Renderer.Rasters().Made();
        m.Step(1);
        QCOMPARE(m.Renderer.Rasters().Made(), made);
    }

    // A movie started again begins its clock anew: what it keeps is counted from there.
    void startingAgainKeepsTheRasters() {
        TClocked m(Leaving(24, 40));
        m.Step(10);
        const int before = m.Renderer.Rasters().CostKiB();
        m.Renderer.Advance(0); // the clock back at the first frame
        QCOMPARE(m.Renderer.Rasters().CostKiB(), before);
    }
};

PLATFORM_TEST_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
