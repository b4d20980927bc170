#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRasters.h"
#include "TMovieRenderer.h"
#include "TShockwaveFlash.h"
#include "TSound.h"
#include "TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A short square wave as a 16-bit mono WAV file.
QByteArray Wave(int samples) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 25) % 2 ? 12000 : -12000);
    return data;
}

// Movie texts written with single quotes, which stand for double ones.
QByteArray J(const char* text) {
    return QByteArray(text).replace('\'', '"');
}

QList<QStringList> Commands(const QSignalSpy& spy) {
    QList<QStringList> out;
    for (const QList<QVariant>& args : spy)
        out << QStringList{args[0].toString(), args[1].toString()};
    return out;
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QStringList Sounds;

    QString Fixture() const { return Dir.filePath("player.json"); }

    // A shown control at the stage's own size with the clock off, played to frame `frame`.
    std::unique_ptr<TShockwaveFlash> Started(int frame = 1, QSize size = {1024, 768}) {
        auto w = std::make_unique<TShockwaveFlash>();
        w->resize(size);
        w->SetClockRunning(false);
        w->SetMovie(Fixture());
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
    static QPoint At(TShockwaveFlash& w, double x, double y) { return w.WidgetPoint({x, y}); }
    // A movie file in the test folder; empty when it cannot be written.
    // Artwork `width` wide and 768 high: `stripes`, red and blue stripes 40 pixels wide (red
    // from x = 0), and whatever groups `more` adds.
    static QByteArray Stripes(int width, const QByteArray& more = {}) {
        QByteArray svg = QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' "
                                 "height='768'><g id='stripes'>")
                             .arg(width)
                             .toLatin1();
        for (int x = 0; x < width; x += 40)
            svg += QString("<rect x='%1' y='0' width='40' height='768' fill='%2'/>")
                       .arg(x)
                       .arg(x % 80 ? "#0000FF" : "#FF0000")
                       .toLatin1();
        return svg + "</g>" + more + "</svg>";
    }
    QString Written(const QString& name, const QByteArray& content) const {
        QFile f(Dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) return {};
        return f.fileName();
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        for (const char* name : {"player.json", "player.svg"})
            QVERIFY(QFile::copy(QStringLiteral(VT_TEST_DATA "/") + name, Dir.filePath(name)));
        QFile wav(Dir.filePath("beep.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(Wave(2205));
        wav.close();
        TSound::Instance().SetRecorder([this](const QString& e) { Sounds << e; });
    }
    void init() {
        Sounds.clear();
        TSound::Instance().StopMusic();
        Sounds.clear();
    }
    void cleanupTestCase() { TSound::Instance().SetRecorder(nullptr); }

    void badMovieShowsNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("blanks only") << QByteArray(" \n\t ") << true;
        QTest::newRow("truncated")
            << J("{'stage':[1024,768],'symbols':{'a':{'art':'x'}},'timeline':{'fr") << true;
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << true;
        QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
        QTest::newRow("no stage") << J("{'symbols':{},'timeline':{}}") << true;
        QTest::newRow("stage too large")
            << J("{'stage':[100000,768],'symbols':{},'timeline':{}}") << true;
        QTest::newRow("fps zero") << J("{'stage':[1024,768],'fps':0,'symbols':{},'timeline':{}}")
                                  << true;
        QTest::newRow("unknown symbol")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'layers':[{'symbol':'nope'}]}}")
            << true;
        QTest::newRow("clip inside itself")
            << J("{'stage':[1024,768],'symbols':{'a':{'clip':{'layers':[{'symbol':'b'}]}},'b':{'"
                 "clip':{'layers':[{'symbol':'a'}]}}},'timeline':{'layers':[{'symbol':'a'}]}}")
            << true;
        QTest::newRow("button look of itself")
            << J("{'stage':[1024,768],'symbols':{'b':{'button':{'up':'b'}}},'timeline':{'layers':[{"
                 "'symbol':'b'}]}}")
            << true;
        QTest::newRow("two kinds")
            << J("{'stage':[1024,768],'symbols':{'a':{'art':'x','clip':{}}},'timeline':{}}")
            << true;
        QTest::newRow("huge coordinate")
            << J("{'stage':[1024,768],'symbols':{'a':{'text':{}}},'timeline':{'layers':[{'symbol':'"
                 "a','keys':[{'f':1,'x':1e300}]}]}}")
            << true;
        QTest::newRow("action not a list")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'actions':{'1':['stop']}}}") << true;
        QTest::newRow("actions on a missing label")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'actions':{'go':[['stop']]}}}")
            << true;
        QTest::newRow("path that is no path")
            << J("{'stage':[1024,768],'symbols':{'a':{'text':{}}},'timeline':{'layers':[{'symbol':'"
                 "a','keys':[{'f':1,'path':'Q'}]}]}}")
            << true;
    }
    void badMovieShowsNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        const QString path = Dir.filePath("bad.json");
        QFile::remove(path);
        if (write) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TShockwaveFlash w;
        w.resize(200, 150);
        QSignalSpy spy(&w, &TShockwaveFlash::FSCommand);
        w.SetMovie(path);
        QCOMPARE(w.Movie(), path);
        QVERIFY(!w.IsLoaded());
        w.Play();
        w.StepFrames(5);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.CurrentFrame(), 0);
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage white(shot.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(shot, white);
    }

    void directoryAndDeviceAreNoMovies() {
        TShockwaveFlash w;
        QElapsedTimer t;
        t.start();
        for (const QString& path :
             {Dir.path(), QStringLiteral("/dev/zero"), QString(), QStringLiteral(":/none")}) {
            w.SetMovie(path);
            QVERIFY2(!w.IsLoaded(), qPrintable(path));
            w.Play();
        }
        QVERIFY(t.elapsed() < 5000);
    }

    // A file is read to its own size: reading to the limit would reserve the whole limit
    // for each sound and picture as long as the movie lives.
    void filesReadToTheirSize() {
        const QByteArray content(1 << 20, 'x');
        const QString small = Written("small.bin", content);
        QVERIFY(!small.isEmpty());
        QByteArray data;
        QVERIFY(TMovieLoader::ReadFile(small, data));
        QCOMPARE(data, content);
        QVERIFY2(data.capacity() < 2 * content.size(),
                 qPrintable(QString::number(data.capacity())));
        QFile huge(Dir.filePath("huge.bin"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(TMovieLoader::MaxFileSize + 1)); // sparse: costs no disk
        huge.close();
        QVERIFY(!TMovieLoader::ReadFile(huge.fileName(), data));
        QVERIFY(!TMovieLoader::ReadFile(Dir.path(), data));
    }

    void framesAndCommandsInOrder() {
        auto w = Started();
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        QCOMPARE(w->CurrentFrame(), 1);
        QVERIFY(w->IsPlaying());
        w->StepFrames(8);
        QCOMPARE(w->CurrentFrame(), 9);
        QCOMPARE(spy.count(), 0);
        w->StepFrames(1);
        QCOMPARE(Commands(spy), (QList<QStringList>{{"a", "x"}, {"b", "b"}}));
        w->StepFrames(20);
        QCOMPARE(w->CurrentFrame(), 30);
        QVERIFY(!w->IsPlaying());
        QCOMPARE(spy.count(), 3);
        QCOMPARE(Commands(spy).last(), (QStringList{"20", "20"}));
        w->StepFrames(30);
        QCOMPARE(w->CurrentFrame(), 30);
        QCOMPARE(spy.count(), 3);
        w->Play(); // a later Play plays the root on: it wraps to frame 1
        w->StepFrames(1);
        QCOMPARE(w->CurrentFrame(), 1);
    }

    void tweenValues_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("alpha");
        const double r45 = 1.5 * 150 / std::sqrt(2.0);
        QTest::newRow("first key") << 1 << QPointF(150, 125) << QSizeF(100, 50) << 0.0;
        QTest::newRow("half way to the second") << 6 << QPointF(200, 125) << QSizeF(100, 50) << 0.5;
        QTest::newRow("second key") << 11 << QPointF(250, 125) << QSizeF(100, 50) << 1.0;
        QTest::newRow("scaling and turning") << 16 << QPointF(250, 125) << QSizeF(r45, r45) << 1.0;
        QTest::newRow("last key") << 21 << QPointF(250, 125) << QSizeF(100, 200) << 1.0;
        QTest::newRow("after the last key") << 28 << QPointF(250, 125) << QSizeF(100, 200) << 1.0;
    }
    void tweenValues() {
        QFETCH(int, frame);
        QFETCH(QPointF, centre);
        QFETCH(QSizeF, size);
        QFETCH(double, alpha);
        auto w = Started(frame);
        const QRectF r = w->StageRect("mover");
        QVERIFY2(std::abs(r.center().x() - centre.x()) < 0.01 &&
                     std::abs(r.center().y() - centre.y()) < 0.01,
                 qPrintable(QString("centre %1,%2").arg(r.center().x()).arg(r.center().y())));
        QVERIFY2(std::abs(r.width() - size.width()) < 0.01 &&
                     std::abs(r.height() - size.height()) < 0.01,
                 qPrintable(QString("size %1x%2").arg(r.width()).arg(r.height())));
        QCOMPARE(w->Opacity("_root.mover"), alpha);
        QCOMPARE(w->IsVisible("mover"), alpha > 0);
    }

    void motionAlongPaths_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("start") << "walker" << 1 << QPointF(100, 600);
        QTest::newRow("half the length") << "walker" << 6 << QPointF(250, 600);
        QTest::newRow("round the corner") << "walker" << 8 << QPointF(300, 610);
        QTest::newRow("end") << "walker" << 11 << QPointF(300, 700);
        QTest::newRow("held after the end") << "walker" << 15 << QPointF(300, 700);
        QTest::newRow("svg path, its group moved") << "glider" << 1 << QPointF(100, 500);
        QTest::newRow("svg path middle") << "glider" << 2 << QPointF(200, 500);
    }
    void motionAlongPaths() {
        QFETCH(QString, target);
        QFETCH(int, frame);
        QFETCH(QPointF, centre);
        auto w = Started(frame);
        const QPointF c = w->StageRect(target).center();
        QVERIFY2(QLineF(c, centre).length() < 0.5,
                 qPrintable(QString("%1,%2").arg(c.x()).arg(c.y())));
    }

    void clipTimelinesLabelsAndLoops() {
        auto w = Started(30);
        QCOMPARE(w->CurrentFrame("_root.palette.spinner"), 1);
        for (int k = 1; k <= 9; ++k) {
            w->StepFrames(1);
            QCOMPARE(w->CurrentFrame("_root.palette.spinner"), 1 + k % 4);
        }
        QCOMPARE(w->CurrentFrame("spinner"), w->CurrentFrame("_root.palette.spinner"));
        QCOMPARE(w->CurrentFrame("_root.nothing"), 0);
        QCOMPARE(w->CurrentFrame("blinker"), 1); // stopped by its own first frame
        QVERIFY(!w->IsPlaying("blinker"));
    }

    void playingAClipRunsItOnce() {
        auto w = Started(30);
        QVERIFY(!w->IsVisible("_root.blinker.lamp"));
        Sounds.clear();
        w->TPlay("_root.blinker");
        QCOMPARE(w->CurrentFrame("blinker"), 1);
        w->StepFrames(1);
        QCOMPARE(w->CurrentFrame("blinker"), 2);
        QVERIFY(w->IsVisible("_root.blinker.lamp"));
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        w->StepFrames(1);
        w->TPlay("_root.blinker"); // running: nothing changes
        w->StepFrames(1);
        QCOMPARE(w->CurrentFrame("blinker"), 4);
        QVERIFY(w->IsVisible("lamp"));
        w->StepFrames(1);
        QVERIFY(!w->IsVisible("lamp"));
        w->StepFrames(2);
        QCOMPARE(w->CurrentFrame("blinker"), 1);
        QVERIFY(!w->IsPlaying("blinker"));
        w->StepFrames(5);
        QCOMPARE(w->CurrentFrame("blinker"), 1);
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        w->TPlay("blinker");
        w->StepFrames(1);
        QCOMPARE(Sounds, (QStringList{"effect:beep", "effect:beep"}));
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

    void buttonPressReleaseAndRollOver() {
        auto w = Started(20);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        const QPoint centre = At(*w, 500, 300), outside = At(*w, 400, 300);
        QTest::mouseMove(w.get(), outside);
        QCOMPARE(w->ButtonState("btnA"), QString("up"));
        Sounds.clear();
        QTest::mouseMove(w.get(), centre);
        QCOMPARE(w->ButtonState("btnA"), QString("over"));
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        QTest::mouseMove(w.get(), centre + QPoint(5, 0)); // moving inside is no new roll-over
        QCOMPARE(Sounds.size(), 1);
        QTest::mousePress(w.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(w->ButtonState("btnA"), QString("down"));
        QCOMPARE(Commands(spy), (QList<QStringList>{{"7", "7"}}));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(Commands(spy), (QList<QStringList>{{"7", "7"}, {"8", "8"}}));
        QCOMPARE(w->ButtonState("btnA"), QString("over"));
        QTest::mouseMove(w.get(), outside);
        QCOMPARE(w->ButtonState("btnA"), QString("up"));
    }

    void dragsSendNothingTheyShouldNot() {
        auto w = Started(20);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        const QPoint centre = At(*w, 500, 300), outside = At(*w, 400, 300);
        // Pressed outside, dragged onto the button, released there: nothing.
        QTest::mousePress(w.get(), Qt::LeftButton, {}, outside);
        QTest::mouseMove(w.get(), centre);
        QCOMPARE(w->ButtonState("btnA"), QString("up"));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(spy.count(), 0);
        // Pressed on it, dragged off, released outside: the press only.
        QTest::mouseMove(w.get(), outside);
        QTest::mousePress(w.get(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(w.get(), outside);
        QCOMPARE(w->ButtonState("btnA"), QString("up"));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, outside);
        QCOMPARE(Commands(spy), (QList<QStringList>{{"7", "7"}}));
    }

    void buttonAnswersOnlyOncePlaced() {
        auto w = Started(19);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, At(*w, 500, 300));
        QCOMPARE(spy.count(), 0);
        w->StepFrames(1);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, At(*w, 500, 300));
        QCOMPARE(spy.count(), 2);
    }

    void hitAreaFollowsTheArtwork_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        QTest::newRow("on the ring") << QPointF(700 - 45, 300) << true;
        QTest::newRow("in the hole") << QPointF(700, 300) << false;
        QTest::newRow("box corner, off the ring") << QPointF(700 - 57, 300 - 57) << false;
        QTest::newRow("outside the box") << QPointF(700 - 70, 300) << false;
    }
    void hitAreaFollowsTheArtwork() {
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        auto w = Started(2);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, At(*w, point.x(), point.y()));
        QCOMPARE(spy.count(), hits ? 1 : 0);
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

    void buttonActionsAddressTheirOwnTimeline() {
        auto w = Started(30);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, At(*w, 700 - 45, 150));
        QCOMPARE(Commands(spy), (QList<QStringList>{{"3", "3"}}));
        QCOMPARE(w->CurrentFrame("_root.palette.spinner"), 3);
        QVERIFY(!w->IsPlaying("spinner"));
        w->StepFrames(3);
        QCOMPARE(w->CurrentFrame("spinner"), 3);
    }

    void musicToggle() {
        auto w = Started(29);
        QSignalSpy spy(w.get(), &TShockwaveFlash::FSCommand);
        Sounds.clear();
        w->StepFrames(1);
        QCOMPARE(Sounds, QStringList{"music:tune"});
        QVERIFY(TSound::Instance().MusicPlaying());
        const QPoint pill = At(*w, 130, 720);
        QTest::mousePress(w.get(), Qt::LeftButton, {}, pill);
        QCOMPARE(Sounds.size(), 1); // acts on release
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, pill);
        QCOMPARE(Sounds, (QStringList{"music:tune", "stop"}));
        QCOMPARE(w->CurrentFrame("toggle_mc"), 2);
        QVERIFY(w->IsVisible("_root.toggle_mc.btnPlay"));
        QVERIFY(!w->IsVisible("_root.toggle_mc.btnPause"));
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, pill);
        QCOMPARE(Sounds, (QStringList{"music:tune", "stop", "music:tune"}));
        QCOMPARE(w->CurrentFrame("toggle_mc"), 1);
        QCOMPARE(spy.count(), 1); // only the root's "20"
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
        auto doc = loader.Load(movie.isEmpty() ? Fixture() : movie);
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
        w->SetMovie(Fixture());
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

    // Rasters drawn ahead on worker threads (the clock running at Play) are the very
    // pixels the GUI thread draws itself; also a growing piece drawn ahead in a new colour
    // (the panel's spiral darkening on frames 7, 13 and 19).
    void rastersDrawnAheadMatch_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<int>("frame");
        QTest::newRow("fading in") << QString() << 6;
        QTest::newRow("scaling and turning") << QString() << 16;
        QTest::newRow("at rest") << QString() << 31;
        QTest::newRow("recoloured while growing") << QString(":/panels/tangram/movie.json") << 13;
    }
    void rastersDrawnAheadMatch() {
        QFETCH(QString, movie);
        QFETCH(int, frame);
        TShockwaveFlash ahead, here;
        for (TShockwaveFlash* w : {&ahead, &here}) {
            w->resize(800, 600);
            w->SetMovie(movie.isEmpty() ? Fixture() : movie);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        here.SetClockRunning(false);
        ahead.Play(); // rehearses and hands the drawing to workers
        ahead.SetClockRunning(false);
        here.Play();
        QTest::qWait(400);
        // A frame at a time with a pause, as the clock paces them: the workers draw a few
        // frames ahead, and a raster they had no time to start is drawn on the spot.
        for (int f = 1; f < frame; ++f) {
            ahead.StepFrames(1);
            here.StepFrames(1);
            QTest::qWait(20);
        }
        QCOMPARE(ahead.CurrentFrame(), here.CurrentFrame());
        QCOMPARE(ahead.grab().toImage(), here.grab().toImage());
        QVERIFY(ahead.RastersMadeAhead() > 0);
        QCOMPARE(here.RastersMadeAhead(), 0);
    }

    void atRestNothingIsRasterisedAgain() {
        auto w = Started(30);
        QTest::qWait(50);
        w->TPlay("blinker");
        w->StepFrames(24 * 2);
        qApp->processEvents();
        const int made = w->RastersMade();
        w->StepFrames(24 * 2);
        qApp->processEvents();
        QCOMPARE(w->RastersMade(), made);
    }

    // A piece far wider than the widget, sliding a pixel a frame, is drawn exactly for its
    // part in the widget: crisp edges (a resampled rung would blur them), and each new
    // place painted although the part starts at the widget's edge every time.
    void pieceLargerThanTheWidgetDrawnExactly() {
        QVERIFY(!Written("stripes.svg", Stripes(6000)).isEmpty());
        const QString movie = Written(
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
        QVERIFY(!Written("columns.svg", Stripes(1024, dot)).isEmpty());
        const QString movie = Written(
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
        const QString movie = Written(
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
        QVERIFY2(swept.width() >= 90 && swept.width() <= 96 && swept.height() <= 86,
                 qPrintable(QString("%1x%2").arg(swept.width()).arg(swept.height())));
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
            QTest::qWait(5);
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
        const QString movie = Written(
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
        w.StepFrames(TMovieRasters::KeepLargeFrames + 2 * TMovieRasters::SweepFrames);
        qApp->processEvents();
        const int after = w.RasterCacheKiB();
        QVERIFY2(shown >= 1024 && after < shown / 4,
                 qPrintable(QString("%1 KiB, then %2 KiB").arg(shown).arg(after)));
        w.StepFrames(TMovieRasters::KeepFrames + 2 * TMovieRasters::SweepFrames);
        qApp->processEvents();
        QVERIFY(w.RasterCacheKiB() > 0); // the dot
        const int made = w.RastersMade();
        w.update();
        qApp->processEvents();
        QCOMPARE(w.RastersMade(), made);
    }

    // A piece that fades on the stage for longer than a raster out of use is kept, then
    // leaves it for a moment, finds its raster still there when it comes back: every frame
    // it was drawn counts as a use, though a piece drawn from the same raster as on the
    // frame before finds it without asking the cache.
    void pieceBackAfterALongFadeKeepsItsRaster() {
        const int shown = int(2 * TMovieRasters::KeepFrames);
        const QString movie = Written(
            "staying.json",
            J(qPrintable(QString("{'stage':[1024,768],'art':'player.svg','symbols':{'dot':{'art':"
                                 "'dot'},'stay':{'clip':{'frames':%1,'layers':[{'symbol':'dot',"
                                 "'to':%2,'keys':[{'f':1,'x':100,'y':100},{'f':%2,'x':100,'y':100,'"
                                 "alpha':0.2}]}]}}},"
                                 "'timeline':{"
                                 "'frames':1,'actions':{'1':[['stop']]},'layers':[{'symbol':"
                                 "'stay'}]}}")
                             .arg(shown + 24) // two sweeps at rest off the stage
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
        const QString movie = Written(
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
        w.StepFrames(TMovieRasters::KeepLargeFrames + 2 * TMovieRasters::SweepFrames);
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
        const QString movie =
            Written("arriving.json",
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

    void clockSleepsThroughQuietFrames() {
        const QString movie =
            Written("quiet.json",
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
        QVERIFY(spy.wait(3000));
        QVERIFY2(t.elapsed() >= 700 && t.elapsed() < 2000,
                 qPrintable(QString::number(t.elapsed())));
        QCOMPARE(w.CurrentFrame(), 20);
    }

    void clockRunsAtTheMovieRate() {
        TShockwaveFlash w;
        w.SetMovie(Fixture());
        w.Play();
        QTest::qWait(500);
        const int f = w.CurrentFrame();
        QVERIFY2(f >= 9 && f <= 14, qPrintable(QString::number(f)));
        w.SetClockRunning(false);
        QTest::qWait(200);
        QCOMPARE(w.CurrentFrame(), f);
    }
};

PLATFORM_TEST_MAIN(TestPlayer)
#include "tst_player.moc"
