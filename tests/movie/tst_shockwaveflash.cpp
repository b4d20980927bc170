// The movie control: a bad movie shows nothing, commands reach the host in order also from
// inside its handlers, the mouse and the paint go through the fitted stage, the window's
// pixels, rasters drawn ahead, the rasters kept at rest, and the clock.
#include "TMovieFixture.h"
#include "TShockwaveFlash.h"
#include "TSound.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestShockwaveFlash : public QObject {
    Q_OBJECT

    TMovieFixture Files;

    // The fixture's frame rate, and a stillness far longer than any raster out of use is
    // kept at rest.
    static constexpr int Fps = 24;
    static constexpr int StillSeconds = 10;

    static QByteArray J(const char* text) { return TMovieFixture::J(text); }
    static QList<QStringList> Commands(const QSignalSpy& spy) {
        QList<QStringList> out;
        for (const QList<QVariant>& args : spy)
            out << QStringList{args[0].toString(), args[1].toString()};
        return out;
    }

    // A shown control at the stage's own size with the clock off, played to frame `frame`.
    std::unique_ptr<TShockwaveFlash> Started(int frame = 1, QSize size = {1024, 768}) {
        auto w = std::make_unique<TShockwaveFlash>();
        w->resize(size);
        w->SetClockRunning(false);
        w->SetMovie(Files.Movie());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
        w->Play();
        w->StepFrames(frame - 1);
        return w;
    }
    // A shown control at the stage's own size with the clock off, playing `movie` from its
    // first frame; empty when the window was not shown.
    static std::unique_ptr<TShockwaveFlash> Shown(const QString& movie) {
        auto w = std::make_unique<TShockwaveFlash>();
        w->resize(1024, 768);
        w->SetClockRunning(false);
        w->SetMovie(movie);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        w->Play();
        return w;
    }
    static QPoint At(TShockwaveFlash& w, double x, double y) { return w.WidgetPoint({x, y}); }

private slots:
    void initTestCase() { QVERIFY(Files.Ready()); }
    void init() { TSound::Instance().StopMusic(); } // the fixture starts its tune on frame 30

    // One movie that cannot be read, one that is no document, one the loader refuses: each
    // shows the background, raises nothing, and says why naming the file.
    void badMovieShowsNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
        QTest::newRow("unknown symbol")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'layers':[{'symbol':'nope'}]}}")
            << true;
    }
    void badMovieShowsNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        const QString path = Files.Path("bad.json");
        QFile::remove(path);
        if (write) QVERIFY(!Files.Written("bad.json", content).isEmpty());
        TShockwaveFlash w;
        w.resize(200, 150);
        QSignalSpy spy(&w, &TShockwaveFlash::FSCommand);
        w.SetMovie(path);
        QCOMPARE(w.Movie(), path);
        QVERIFY(!w.IsLoaded());
        QVERIFY2(w.Fault().contains(path), qPrintable(w.Fault()));
        w.Play();
        w.StepFrames(5);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.CurrentFrame(), 0);
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage white(shot.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(shot, white);
    }

    void setVariableInsideTheCommandHandler() {
        auto w = Started(1);
        QCOMPARE(w->FieldText("lblFigur"), QString()); // not placed before frame 5
        w->StepFrames(4);
        QCOMPARE(w->FieldText("_root.lblFigur"), QString("0"));
        QStringList seen;
        connect(w.get(), &TShockwaveFlash::FSCommand, w.get(),
                [&](const QString& c, const QString&) {
                    if (c != "20") return;
                    w->SetVariable("_root.lblFigur.text", "1 / 130");
                    seen << w->FieldText("lblFigur");
                    w->TPlay("_root.blinker");
                });
        w->StepFrames(25);
        QCOMPARE(seen, QStringList{"1 / 130"});
        QCOMPARE(w->FieldText("lblFigur"), QString("1 / 130"));
        w->StepFrames(1);
        QCOMPARE(w->CurrentFrame("blinker"), 2);
        w->SetVariable("_root.lblFigur.text", "130 / 130");
        QCOMPARE(w->FieldText("lblFigur"), QString("130 / 130"));
        w->SetVariable("_root.nothing.text", "x"); // nothing takes it, nothing breaks
    }

    void commandsFromHandlersKeepTheirOrder() {
        auto w = Started(9);
        QStringList order;
        connect(w.get(), &TShockwaveFlash::FSCommand, w.get(),
                [&](const QString& c, const QString&) {
                    order << c;
                    if (c == "a")
                        w->StepFrames(20); // reaches frame 30, whose "20" waits behind "b"
                });
        w->StepFrames(1);
        QCOMPARE(order, (QStringList{"a", "b", "20"}));
    }

    // A tall control: the stage is halved both ways and centred, 384 pixels down.
    void fittedStageMapsTheMouse() {
        auto w = Started(20, {512, 384 * 3});
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        QCOMPARE(At(*w, 500, 300), QPoint(250, 534));
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(250, 450));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(250, 534));
        QCOMPARE(spy.count(), 2);
    }

    void paintsTheStage() {
        auto w = Started(11, {512, 384});
        QImage shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(125, 62), QColor(Qt::red)); // box centre (250, 125) halved
        QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::white));
        w->StepFrames(9);
        shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(250, 150), QColor(Qt::blue)); // btnA at (500, 300)
        QTest::mouseMove(w.get(), QPoint(250, 150));
        shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(250, 150), QColor(Qt::green));
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(250, 150));
        shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(250, 150), QColor(0, 128, 0)); // down look tinted half black
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(250, 150));
    }

    // A control paints straight into its window's pixels: frame after frame of repaints
    // there, large (the first frame) and small, give the picture it paints afresh, also
    // where the control lies off the window's corner.
    void windowPixelsMatchAFreshPicture_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("at the window's corner") << QPoint(0, 0);
        QTest::newRow("off the corner") << QPoint(37, 21);
    }
    void windowPixelsMatchAFreshPicture() {
        QFETCH(QPoint, at);
        QWidget window;
        window.resize(700, 520);
        auto* w = new TShockwaveFlash(&window);
        w->setGeometry(QRect(at, QSize(640, 480)));
        w->SetClockRunning(false);
        w->SetMovie(Files.Movie());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        w->Play();
        for (int f = 1; f <= 40; ++f) {
            qApp->processEvents();
            const QImage shown = window.screen()
                                     ->grabWindow(window.winId(), at.x(), at.y(), 640, 480)
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == w->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     qPrintable(QString("frame %1").arg(f)));
            w->StepFrames(1);
        }
    }

    // Rasters drawn ahead on worker threads (the clock running) are the very pixels the
    // GUI thread draws itself; also a growing piece drawn ahead in a new colour (the panel's
    // spiral darkening on frames 7, 13 and 19). The running control is stopped once it has
    // reached the frame and taken a raster from a worker; the other steps to where it stopped.
    void rastersDrawnAheadMatch_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<int>("frame");
        QTest::newRow("fading in") << QString() << 6;
        QTest::newRow("scaling and turning") << QString() << 16;
        QTest::newRow("at rest") << QString() << 30;
        QTest::newRow("recoloured while growing") << QString(":/panels/tangram/movie.json") << 13;
    }
    void rastersDrawnAheadMatch() {
        QFETCH(QString, movie);
        QFETCH(int, frame);
        TShockwaveFlash ahead, here;
        for (TShockwaveFlash* w : {&ahead, &here}) {
            w->resize(800, 600);
            w->SetMovie(movie.isEmpty() ? Files.Movie() : movie);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        here.SetClockRunning(false);
        ahead.Play();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.CurrentFrame() >= frame && ahead.RastersMadeAhead() > 0,
                                 20000);
        ahead.SetClockRunning(false);
        here.Play();
        here.StepFrames(ahead.CurrentFrame() - 1);
        if (!ahead.IsPlaying()) {
            // At rest the root stands on its last frame while the spinner turns on, drawn
            // from its rung in its first round: both go two rounds on, then turn alike.
            ahead.StepFrames(8);
            here.StepFrames(8);
            for (int k = 0; k < 4 && here.CurrentFrame("spinner") != ahead.CurrentFrame("spinner");
                 ++k)
                here.StepFrames(1);
        }
        QCOMPARE(ahead.CurrentFrame(), here.CurrentFrame());
        QCOMPARE(ahead.grab().toImage(), here.grab().toImage());
        QVERIFY(ahead.RastersMadeAhead() > 0);
        QCOMPARE(here.RastersMadeAhead(), 0);
    }

    void atRestNothingIsRasterisedAgain() {
        auto w = Started(30);
        qApp->processEvents();
        w->TPlay("blinker");
        w->StepFrames(24 * 2);
        qApp->processEvents();
        const int made = w->RastersMade();
        w->StepFrames(24 * 2);
        qApp->processEvents();
        QCOMPARE(w->RastersMade(), made);
    }

    // A turning piece is drawn from its rung on the first round of its loop and exactly from
    // the second on. Two pieces of one symbol turning together (the Tangram panel's
    // decoration spirals) show each turn twice on a frame, and that is not a second round:
    // a raster per turn drawn in the first round would pile up beside the intro's large
    // pictures.
    void twinsTurningTogetherWaitForTheSecondRound() {
        const QString movie = ":/panels/tangram/movie.json";
        TShockwaveFlash w;
        w.resize(1920, 1080);
        w.SetMovie(movie);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Play(); // rehearses and hands the drawing to workers
        w.SetClockRunning(false);
        // From frame 55 the spirals turn in their first round, the large pictures in place.
        int at55 = 0;
        for (int f = 1; f <= 68; ++f) {
            w.StepFrames(1);
            qApp->processEvents();
            if (f == 55) at55 = w.RasterCacheKiB();
        }
        const int grown = w.RasterCacheKiB() - at55;
        QVERIFY2(grown < 1024, qPrintable(QString("%1 KiB more").arg(grown))); // 13 turns: 2 MB
    }

    // A large picture shown for a few frames is let go a second after it left the stage
    // (also the recoloured copy of one that grew in a colour); a small one still on the
    // stage stays, however long it stands still.
    void rastersOutOfUseAreLetGo_data() {
        QTest::addColumn<QString>("boxKeys");
        QTest::newRow("still") << QString("[{'f':1,'scale':10}]");
        QTest::newRow("recoloured while growing")
            << QString("[{'f':1,'scale':4,'colorMul':[0.5,0.5,0.5]},{'f':5,'scale':10}]");
    }
    void rastersOutOfUseAreLetGo() {
        QFETCH(QString, boxKeys);
        const QString movie = Files.Written(
            "passing.json",
            J(qPrintable("{'stage':[1024,768],'art':'player.svg','symbols':{'box':{'art':'box'},"
                         "'dot':{'art':'dot'}},'timeline':{'frames':200,'layers':["
                         "{'symbol':'dot'},{'symbol':'box','to':5,'keys':" +
                         boxKeys + "}]}}")));
        QVERIFY(!movie.isEmpty());
        const auto control = Shown(movie);
        QVERIFY(control);
        TShockwaveFlash& w = *control;
        w.StepFrames(3); // the box at its largest
        qApp->processEvents();
        const int shown = w.RasterCacheKiB();
        w.StepFrames(Fps); // a second
        qApp->processEvents();
        const int after = w.RasterCacheKiB();
        QVERIFY2(shown >= 1024 && after < shown / 4,
                 qPrintable(QString("%1 KiB, then %2 KiB").arg(shown).arg(after)));
        w.StepFrames(StillSeconds * Fps);
        qApp->processEvents();
        QVERIFY(w.RasterCacheKiB() > 0); // the dot
        const int made = w.RastersMade();
        w.update();
        qApp->processEvents();
        QCOMPARE(w.RastersMade(), made);
    }

    // A piece that fades on the stage for longer than a raster out of use is kept, then
    // leaves it for a second, finds its raster still there when it comes back: every frame
    // it was drawn counts as a use, though a piece drawn from the same raster as on the
    // frame before finds it without asking the cache.
    void pieceBackAfterALongFadeKeepsItsRaster() {
        const int shown = StillSeconds * Fps;
        const QString movie = Files.Written(
            "staying.json",
            J(qPrintable(QString("{'stage':[1024,768],'art':'player.svg','symbols':{'dot':{'art':"
                                 "'dot'},'stay':{'clip':{'frames':%1,'layers':[{'symbol':'dot',"
                                 "'to':%2,'keys':[{'f':1,'x':100,'y':100},{'f':%2,'x':100,'y':100,'"
                                 "alpha':0.2}]}]}}},"
                                 "'timeline':{"
                                 "'frames':1,'actions':{'1':[['stop']]},'layers':[{'symbol':"
                                 "'stay'}]}}")
                             .arg(shown + Fps) // a second off the stage
                             .arg(shown))));
        QVERIFY(!movie.isEmpty());
        const auto control = Shown(movie);
        QVERIFY(control);
        TShockwaveFlash& w = *control;
        qApp->processEvents();
        const int made = w.RastersMade();
        for (int f = 0; f < shown + 40; ++f) {
            w.StepFrames(1);
            qApp->processEvents();
        }
        QCOMPARE(w.RastersMade(), made);
    }

    // Frames where nothing changes are slept through, yet what follows them keeps its time.
    // A large piece that comes to rest is drawn exactly from then on: the rung it grew
    // from goes before the exact raster comes, so the two are never kept together.
    void pieceComingToRestLetsItsRungGo() {
        const QString movie = Files.Written(
            "settling.json",
            J("{'stage':[1024,768],'art':'player.svg','symbols':{'box':{'art':'box'}},"
              "'timeline':{'frames':200,'layers':[{'symbol':'box','keys':[{'f':1,'scale':4},"
              "{'f':5,'scale':10}]}]}}"));
        QVERIFY(!movie.isEmpty());
        const auto control = Shown(movie);
        QVERIFY(control);
        TShockwaveFlash& w = *control;
        w.StepFrames(4); // the last step of the growth
        qApp->processEvents();
        const int growing = w.RasterCacheKiB();
        w.StepFrames(1); // at rest
        qApp->processEvents();
        const int settled = w.RasterCacheKiB();
        w.StepFrames(Fps); // a second
        qApp->processEvents();
        const int later = w.RasterCacheKiB();
        QVERIFY2(growing >= 1024 && later >= 1024 && settled <= later,
                 qPrintable(QString("growing %1 KiB, settled %2 KiB, later %3 KiB")
                                .arg(growing)
                                .arg(settled)
                                .arg(later)));
    }

    // When the stage comes to rest, what only the intro used goes at once; what is on the
    // stage stays.
    void introRastersGoWhenTheStageComesToRest() {
        const QString movie = Files.Written(
            "arriving.json",
            J("{'stage':[1024,768],'art':'player.svg','symbols':{'box':{'art':'box'},"
              "'dot':{'art':'dot'}},'timeline':{'frames':40,'actions':{'40':[['stop']]},"
              "'layers':[{'symbol':'dot'},{'symbol':'box','to':5}]}}"));
        QVERIFY(!movie.isEmpty());
        const auto control = Shown(movie);
        QVERIFY(control);
        TShockwaveFlash& w = *control;
        qApp->processEvents();
        const int both = w.RasterCacheKiB();
        w.StepFrames(38); // the last frame before the stop: the box long gone
        qApp->processEvents();
        const int playing = w.RasterCacheKiB();
        w.StepFrames(2);
        qApp->processEvents();
        const int atRest = w.RasterCacheKiB();
        QVERIFY2(playing == both && atRest > 0 && atRest < both,
                 qPrintable(QString("%1 KiB, %2 KiB playing, %3 KiB at rest")
                                .arg(both)
                                .arg(playing)
                                .arg(atRest)));
    }

    // Frames where nothing changes are slept through, yet what follows them keeps its time:
    // the command of frame 20 comes, and never before its time (the first frame may fall
    // anywhere in a frame's time).
    void clockSleepsThroughQuietFrames() {
        const QString movie = Files.Written(
            "quiet.json",
            J("{'stage':[100,100],'symbols':{'t':{'text':{'text':'x'}}},"
              "'timeline':{'frames':20,'layers':[{'symbol':'t'}],'actions':{'20':[['stop'],"
              "['fscommand','end']]}}}"));
        QVERIFY(!movie.isEmpty());
        TShockwaveFlash w;
        QSignalSpy spy(&w, &TShockwaveFlash::FSCommand);
        w.SetMovie(movie);
        QElapsedTimer t;
        t.start();
        w.Play();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QVERIFY2(t.elapsed() >= 18 * 1000 / Fps, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(w.CurrentFrame(), 20);
        QVERIFY(!w.ClockTicking()); // stopped: nothing more to wake for
    }

    // The clock never runs ahead of the movie's rate, and once stopped wakes for nothing.
    void clockRunsAtTheMovieRate() {
        TShockwaveFlash w;
        w.SetMovie(Files.Movie());
        QElapsedTimer t;
        t.start();
        w.Play();
        QTRY_VERIFY_WITH_TIMEOUT(w.CurrentFrame() >= 12, 20000);
        QVERIFY2(t.elapsed() >= 10 * 1000 / Fps, qPrintable(QString::number(t.elapsed())));
        w.SetClockRunning(false);
        QVERIFY(!w.ClockTicking());
        const int f = w.CurrentFrame();
        qApp->processEvents();
        QCOMPARE(w.CurrentFrame(), f);
    }
};

PLATFORM_TEST_MAIN(TestShockwaveFlash)
#include "tst_shockwaveflash.moc"
