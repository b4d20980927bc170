// Vivido's front panel played by the real movie control, stepped frame by
// frame: the intro's timings, the commands each control sends and when it
// starts to answer, the music toggle and the arrow click.
#include "TShockwaveFlash.h"
#include "TSound.h"
#include "TestMain.h"
#include "VividoPanel.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

struct TCommand {
    QString Command;
    QString Args;
};

// A visible point of each brush's bristles on the stage at rest, inside its tip's place.
const QPointF BrushTips[11] = {{},         {63, 425},  {101, 540}, {164, 685},
                               {341, 674}, {436, 676}, {569, 675}, {712, 671},
                               {919, 610}, {931, 473}, {949, 203}};
const QPointF Prev(140, 296), Next(884, 296), Help(838, 730), Exit(958, 730), Toggle(58, 708);
const QPointF Undo(475, 730), Save(596, 730), Print(717, 730);
const QPointF Backdrop(512, 384);

// The samples the disk audio driver wrote, 16-bit as the mixer is opened.
std::vector<qint16> ReadSamples(const QString& path) {
    QFile f(path);
    std::vector<qint16> samples;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray raw = f.readAll();
        samples.resize(raw.size() / 2);
        memcpy(samples.data(), raw.constData(), samples.size() * 2);
    }
    return samples;
}

qsizetype FirstSound(const std::vector<qint16>& s, qsizetype from) {
    while (from < qsizetype(s.size()) && s[from] == 0)
        ++from;
    return from;
}

// The start of the first run of at least `length` silent samples from `from` on.
qsizetype FirstSilence(const std::vector<qint16>& s, qsizetype from, qsizetype length) {
    qsizetype run = 0;
    for (qsizetype i = from; i < qsizetype(s.size()); ++i) {
        run = s[i] == 0 ? run + 1 : 0;
        if (run == length) return i - length + 1;
    }
    return s.size();
}

} // namespace

class TVividoPanelTest : public QObject {
    Q_OBJECT
    TShockwaveFlash* Swf = nullptr;
    QList<TCommand> Commands;
    QStringList Sounds;
    // What the sound recorder had heard when each command arrived.
    QList<QStringList> SoundsAtCommand;

    // Root frame n is reached after n - 1 steps from Play.
    [[nodiscard]] bool PlayTo(int frame) {
        Swf->Play();
        Swf->StepFrames(frame - 1);
        return Swf->CurrentFrame() == frame;
    }

    void Mouse(QEvent::Type type, QPointF stage, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local = Swf->WidgetPoint(stage);
        QMouseEvent e(type, local, Swf->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Swf, &e);
    }
    void Press(QPointF p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPointF p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void Click(QPointF p) { Press(p), Release(p); }
    void Hover(QPointF p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Drag(QPointF p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }

    QStringList Codes() const {
        QStringList codes;
        for (const TCommand& c : Commands)
            codes << c.Command;
        return codes;
    }

    // Every command the panel sends carries its code both as command and as args.
    bool ArgsMatch() const {
        for (const TCommand& c : Commands)
            if (c.Args != c.Command) return false;
        return true;
    }

private slots:
    void init() {
        Commands.clear();
        Sounds.clear();
        SoundsAtCommand.clear();
        TSound::Instance().StopMusic();
        TSound::Instance().SetRecorder([this](const QString& e) { Sounds << e; });
        Swf = new TShockwaveFlash;
        Swf->resize(1024, 768);
        Swf->SetClockRunning(false);
        connect(Swf, &TShockwaveFlash::FSCommand, this, [this](const QString& c, const QString& a) {
            Commands << TCommand{c, a};
            SoundsAtCommand << Sounds;
        });
        Swf->SetMovie(QString::fromLatin1(VividoPanelMovie));
        Swf->show();
        QVERIFY(Swf->IsLoaded());
    }

    void confirmation_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sound");
        QTest::newRow("saved") << "save_mc"
                               << "btnSave"
                               << "ok"
                               << "done";
        QTest::newRow("not saved") << "save_mc"
                                   << "btnSave"
                                   << "fail"
                                   << "oops";
        QTest::newRow("printed") << "print_mc"
                                 << "btnPrint"
                                 << "ok"
                                 << "done";
        QTest::newRow("not printed") << "print_mc"
                                     << "btnPrint"
                                     << "fail"
                                     << "oops";
    }

    // The host answers a save or a print by sending the button's clip to "ok" or
    // "fail": its sound plays at once, the button moves or greys while a sign shows
    // above it, and within two seconds the clip is at rest again, the button as before.
    void confirmation() {
        QFETCH(QString, clip);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, sound);
        QVERIFY(PlayTo(30));
        const QRectF rest = Swf->StageRect(button);
        QCOMPARE(Swf->CurrentFrame(clip), 1);
        Sounds.clear();
        Swf->TGotoLabel(clip, label);
        QVERIFY(Swf->IsPlaying(clip));
        QVERIFY2(Sounds.join(' ').contains(sound), qPrintable(Sounds.join(' ')));
        Swf->StepFrames(6);
        QVERIFY(Swf->StageRect(button) != rest);
        QVERIFY(Swf->StageRect(clip).top() < rest.top() - 5); // the sign above the button
        Swf->StepFrames(48);
        QCOMPARE(Swf->CurrentFrame(clip), 1);
        QVERIFY(!Swf->IsPlaying(clip));
        QCOMPARE(Swf->StageRect(button), rest);
        Commands.clear();
        Press(button == "btnSave" ? Save : Print);
        QCOMPARE(Codes().size(), 1);
    }

    // A control a setting turns off is not drawn and takes no press.
    void hiddenByTheHost() {
        Swf->SetInstanceHidden("save_mc", true);
        QVERIFY(PlayTo(30));
        Commands.clear();
        QVERIFY(!Swf->IsVisible("btnSave"));
        Press(Save);
        QVERIFY(Commands.isEmpty());
        Swf->SetInstanceHidden("save_mc", false);
        QVERIFY(Swf->IsVisible("btnSave"));
        Press(Save);
        QCOMPARE(Codes(), QStringList{"41"});
        Release(Save);
        Swf->SetInstanceHidden("btnExit", true);
        QVERIFY(!Swf->IsVisible("btnExit"));
        Press(Exit);
        QCOMPARE(Codes(), QStringList{"41"});
    }

    void cleanup() {
        delete Swf;
        Swf = nullptr;
        TSound::Instance().SetRecorder(nullptr);
        TSound::Instance().StopMusic();
    }

    void startIsSentOnceAtTheLastIntroFrame() {
        QVERIFY(PlayTo(29));
        QVERIFY(Commands.isEmpty());
        Swf->StepFrames(1);
        QCOMPARE(Codes(), QStringList{"20"});
        QVERIFY(ArgsMatch());
        Swf->StepFrames(240);
        QCOMPARE(Codes(), QStringList{"20"});
        QCOMPARE(Swf->CurrentFrame(), 30);
        QVERIFY(!Swf->IsPlaying());
    }

    // While the intro plays, what a first hover or press would make on the spot is made
    // (the buttons' hit masks, the click decoded); with the clock stopped nothing is.
    void firstPressIsReadyBeforeTheIntroEnds() {
        Swf->Play();
        QVERIFY(!Swf->ClockTicking()); // no wake-up due: nothing can come to prepare
        qApp->processEvents();
        QVERIFY(!Swf->Prepared());
        Swf->SetClockRunning(true);
        QTRY_VERIFY_WITH_TIMEOUT(Swf->Prepared(), 3000);
        QVERIFY(TSound::Instance().Decoded("click"));
        QVERIFY(!Sounds.contains("effect:click")); // decoded, never played
        Click(BrushTips[4]);
        QCOMPARE(Codes().last(), QString("4"));
    }

    // The music starts when the toggle is placed, before the program hears the start.
    void musicStartsWithTheStart() {
        QVERIFY(PlayTo(29));
        QVERIFY(!Sounds.contains("music:music"));
        Swf->StepFrames(1);
        QCOMPARE(Sounds.count("music:music"), 1);
        QCOMPARE(SoundsAtCommand.size(), 1);
        QVERIFY(SoundsAtCommand[0].contains("music:music"));
        Swf->StepFrames(100);
        QCOMPARE(Sounds.count("music:music"), 1);
        QVERIFY(!Sounds.contains("stop"));
    }

    void brushSelectsItsColour_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("btn%02d", n) << n;
    }

    void brushSelectsItsColour() {
        QFETCH(int, n);
        const QString name = QString("btn%1").arg(n, 2, 10, QChar('0'));
        QVERIFY(PlayTo(30));
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 1);
        Commands.clear();
        Press(BrushTips[n]);
        QCOMPARE(Codes(), QStringList{QString::number(n)});
        QVERIFY(ArgsMatch());
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), n);
        QVERIFY(!Swf->IsPlaying("renkler_mc"));
        QCOMPARE(Swf->ButtonState(name), QString("down"));
        Release(BrushTips[n]);
        // a second press sends the code again; the indicator stays, also as frames go on
        Click(BrushTips[n]);
        Swf->StepFrames(30);
        QCOMPARE(Codes(), (QStringList{QString::number(n), QString::number(n)}));
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), n);
    }

    // Stretched over a screen of other proportions, each control still answers
    // where its artwork is drawn.
    void pressesOnAStretchedStage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("code");
        for (const QSize size : {QSize(1920, 1080), QSize(800, 600)}) {
            const QString s = QString("%1x%2 ").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(s + "btn03")) << size << BrushTips[3] << "3";
            QTest::newRow(qPrintable(s + "btn10")) << size << BrushTips[10] << "10";
            QTest::newRow(qPrintable(s + "btnNext")) << size << Next << "22";
            QTest::newRow(qPrintable(s + "btnExit")) << size << Exit << "31";
        }
    }

    void pressesOnAStretchedStage() {
        QFETCH(QSize, size);
        QFETCH(QPointF, at);
        QFETCH(QString, code);
        Swf->resize(size);
        QVERIFY(PlayTo(30));
        Commands.clear();
        Press(at);
        QCOMPARE(Codes(), QStringList{code});
    }

    void indicatorFollowsTheLastBrush() {
        QVERIFY(PlayTo(30));
        Click(BrushTips[4]);
        Click(BrushTips[9]);
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 9);
        Click(BrushTips[1]);
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 1);
        QCOMPARE(Codes(), (QStringList{"20", "4", "9", "1"}));
    }

    // Only a control's own artwork takes the press: the empty backdrop, the sun,
    // the bar, the space between brushes and the corners of a control's box send nothing.
    void pressesOffTheControlsSendNothing_data() {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("backdrop") << Backdrop;
        QTest::newRow("sun petals") << QPointF(40, 132);
        QTest::newRow("sun middle") << QPointF(108, 132);
        QTest::newRow("title") << QPointF(512, 98);
        QTest::newRow("bar") << QPointF(772, 762);
        QTest::newRow("between brushes") << QPointF(250, 660);
        QTest::newRow("card corner") << QPointF(170, 40);
        // inside a control's box but off its artwork: the hit area is the artwork
        QTest::newRow("prev box corner") << QPointF(180, 262);
        QTest::newRow("next box corner") << QPointF(846, 262);
        QTest::newRow("help box corner") << QPointF(783, 705);
        QTest::newRow("toggle box corner") << QPointF(86, 736);
    }

    void pressesOffTheControlsSendNothing() {
        QFETCH(QPointF, at);
        QVERIFY(PlayTo(30));
        Commands.clear();
        Click(at);
        QVERIFY(Commands.isEmpty());
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 1);
        QCOMPARE(Swf->CurrentFrame("music_mc"), 1);
    }

    void brushesAnswerFromFrame15() {
        QVERIFY(PlayTo(14));
        Click(BrushTips[1]);
        Click(BrushTips[8]);
        QVERIFY(Commands.isEmpty());
        Swf->StepFrames(1);
        Click(BrushTips[8]);
        QCOMPARE(Codes(), QStringList{"8"});
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 8);
    }

    void commandButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("firstFrame");
        QTest::newRow("btnHelp") << "btnHelp" << Help << "30" << 20;
        QTest::newRow("btnExit") << "btnExit" << Exit << "31" << 20;
        QTest::newRow("btnUndo") << "btnUndo" << Undo << "40" << 20;
        QTest::newRow("btnSave") << "btnSave" << Save << "41" << 20;
        QTest::newRow("btnPrint") << "btnPrint" << Print << "42" << 20;
        QTest::newRow("btnPrev") << "btnPrev" << Prev << "21" << 30;
        QTest::newRow("btnNext") << "btnNext" << Next << "22" << 30;
    }

    // Before its first frame a control is not there and a press on its place
    // does nothing; from then on it acts on the press, not on the release.
    void commandButtons() {
        QFETCH(QString, name);
        QFETCH(QPointF, at);
        QFETCH(QString, code);
        QFETCH(int, firstFrame);
        QVERIFY(PlayTo(firstFrame - 1));
        QVERIFY(Swf->ButtonState(name).isEmpty());
        Click(at);
        QVERIFY(Commands.isEmpty());
        Swf->StepFrames(1);
        QCOMPARE(Swf->ButtonState(name), QString("up"));
        Swf->StepFrames(30 - firstFrame);
        Commands.clear();
        Press(at);
        QCOMPARE(Codes(), QStringList{code});
        QVERIFY(ArgsMatch());
        Release(at);
        QCOMPARE(Codes(), QStringList{code});
    }

    // Help and exit slide in with the bar; they answer on their way, wherever they are.
    void helpAnswersWhileTheBarSlides() {
        QVERIFY(PlayTo(23));
        const QRectF help = Swf->StageRect("btnHelp");
        QVERIFY(help.top() > 704 && help.top() < 768);
        Press(QPointF(help.center().x(), (help.top() + 768) / 2));
        QCOMPARE(Codes(), QStringList{"30"});
    }

    void arrowRollOverPlaysTheClick_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("name");
        QTest::newRow("btnPrev") << Prev << "btnPrev";
        QTest::newRow("btnNext") << Next << "btnNext";
        QTest::newRow("btnUndo") << Undo << "btnUndo";
        QTest::newRow("btnSave") << Save << "btnSave";
        QTest::newRow("btnPrint") << Print << "btnPrint";
    }

    void arrowRollOverPlaysTheClick() {
        QFETCH(QPointF, at);
        QFETCH(QString, name);
        QVERIFY(PlayTo(30));
        Hover(Backdrop);
        Sounds.clear();
        Hover(at);
        QCOMPARE(Sounds, QStringList{"effect:click"});
        QCOMPARE(Swf->ButtonState(name), QString("over"));
        Hover(at + QPointF(3, 2));
        QCOMPARE(Sounds.size(), 1);
        Hover(Backdrop);
        QCOMPARE(Swf->ButtonState(name), QString("up"));
        Hover(at);
        QCOMPARE(Sounds.count("effect:click"), 2);
        QCOMPARE(Codes(), QStringList{"20"});
    }

    // No other control has a sound.
    void otherControlsAreSilent_data() {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("brush") << BrushTips[5];
        QTest::newRow("help") << Help;
        QTest::newRow("exit") << Exit;
        QTest::newRow("toggle") << Toggle;
    }

    void otherControlsAreSilent() {
        QFETCH(QPointF, at);
        QVERIFY(PlayTo(30));
        Hover(Backdrop);
        Sounds.clear();
        Hover(at);
        Press(at);
        QVERIFY(!Sounds.contains("effect:click"));
    }

    void hoverLooks_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("name");
        QTest::newRow("btn03") << BrushTips[3] << "btn03";
        QTest::newRow("btn10") << BrushTips[10] << "btn10";
        QTest::newRow("btnHelp") << Help << "btnHelp";
        QTest::newRow("btnPause") << Toggle << "btnPause";
    }

    // The look under the pointer is drawn differently from the look at rest.
    void hoverLooks() {
        QFETCH(QPointF, at);
        QFETCH(QString, name);
        QVERIFY(PlayTo(30));
        Hover(Backdrop);
        const QImage rest = Swf->grab().toImage();
        Hover(at);
        QCOMPARE(Swf->ButtonState(name), QString("over"));
        const QImage over = Swf->grab().toImage();
        QVERIFY(rest != over);
    }

    void toggleStopsAndRestartsTheMusic() {
        QVERIFY(PlayTo(30));
        QCOMPARE(Sounds, QStringList{"music:music"});
        QCOMPARE(Swf->ButtonState("btnPause"), QString("up"));
        Commands.clear();
        for (int round = 0; round < 2; ++round) {
            Sounds.clear();
            Press(Toggle);
            QVERIFY(Sounds.isEmpty()); // it acts on release
            Release(Toggle);
            QCOMPARE(Sounds, QStringList{"stop"});
            QCOMPARE(Swf->CurrentFrame("music_mc"), 2);
            QVERIFY(Swf->ButtonState("btnPause").isEmpty());
            Swf->StepFrames(12);
            QCOMPARE(Swf->CurrentFrame("music_mc"), 2);
            Click(Toggle);
            // stopped first, so the loop starts again from its beginning
            QCOMPARE(Sounds, (QStringList{"stop", "music:music"}));
            QCOMPARE(Swf->CurrentFrame("music_mc"), 1);
            Swf->StepFrames(12);
            QCOMPARE(Swf->CurrentFrame("music_mc"), 1);
        }
        QVERIFY(Commands.isEmpty());
        QCOMPARE(Swf->CurrentFrame(), 30);
    }

    // Through the disk audio driver, in real time: what sounds after the toggle was
    // switched off and on again is the beginning of the loop, sample for sample,
    // after a stretch of silence.
    void toggleRestartsTheMusicFromItsStart() {
        QTemporaryDir dir;
        const QString out = dir.filePath("audio.raw");
        TSound::Instance().Close();
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        QVERIFY(PlayTo(30));
        const bool open = TSound::Instance().IsOpen();
        QTest::qWait(400);
        Click(Toggle);
        QTest::qWait(300);
        Click(Toggle);
        QTest::qWait(400);
        TSound::Instance().Close();
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY2(open, "the disk audio driver did not open");
        QCOMPARE(Sounds, (QStringList{"music:music", "stop", "music:music"}));

        const std::vector<qint16> s = ReadSamples(out);
        const qsizetype block = TSound::Rate * TSound::OutputChannels / 10; // 100 ms
        const qsizetype first = FirstSound(s, 0);
        const qsizetype gap = FirstSilence(s, first, block / 2); // 50 ms of silence: stopped
        const qsizetype again = FirstSound(s, gap);
        QVERIFY2(first + block <= gap && again + block <= qsizetype(s.size()),
                 qPrintable(QString("%1 samples, music at %2, silent at %3, again at %4")
                                .arg(s.size())
                                .arg(first)
                                .arg(gap)
                                .arg(again)));
        int worst = 0;
        for (qsizetype i = 0; i < block; ++i)
            worst = std::max(worst, std::abs(s[again + i] - s[first + i]));
        QVERIFY2(worst <= 2, qPrintable(QString("the restart differs by %1").arg(worst)));
    }

    // The waves beside the speaker shrink and vanish in a cycle of ten frames,
    // two frames each: three arcs, two, one, a dot, nothing.
    void soundWavesCycle() {
        QVERIFY(PlayTo(30));
        Hover(Backdrop);
        const QRect waves(60, 682, 28, 52);
        QList<QImage> frames;
        for (int i = 0; i < 20; ++i) {
            frames << Swf->grab(waves).toImage();
            Swf->StepFrames(1);
        }
        QList<QImage> distinct;
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(frames[i + 10], frames[i]);
            if (!distinct.contains(frames[i])) distinct << frames[i];
        }
        QCOMPARE(distinct.size(), 5);
        int changes = 0;
        for (int i = 0; i < 10; ++i)
            changes += frames[i] != frames[(i + 1) % 10];
        QCOMPARE(changes, 5);
    }

    // A press that starts off a control and is dragged onto it sends nothing.
    void pressDraggedOntoAControl_data() {
        QTest::addColumn<QPointF>("onto");
        QTest::newRow("brush") << BrushTips[2];
        QTest::newRow("next") << Next;
        QTest::newRow("help") << Help;
        QTest::newRow("exit") << Exit;
        QTest::newRow("toggle") << Toggle;
    }

    void pressDraggedOntoAControl() {
        QFETCH(QPointF, onto);
        QVERIFY(PlayTo(30));
        Commands.clear();
        Sounds.clear();
        Press(Backdrop);
        Drag((Backdrop + onto) / 2);
        Drag(onto);
        Release(onto);
        QVERIFY(Commands.isEmpty());
        QVERIFY(Sounds.isEmpty());
        QCOMPARE(Swf->CurrentFrame("renkler_mc"), 1);
        QCOMPARE(Swf->CurrentFrame("music_mc"), 1);
    }

    void introTimings_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("background");
        QTest::addColumn<double>("palette");
        QTest::addColumn<double>("titleRise");    // title centre above its rest place
        QTest::addColumn<double>("barDrop");      // bar centre below its rest place
        QTest::addColumn<double>("backdropHigh"); // backdrop height in stage pixels
        // -1: not on the stage yet
        QTest::newRow("1") << 1 << 0.0 << -1.0 << -1.0 << -1.0 << -1.0;
        QTest::newRow("8") << 8 << 0.5 << -1.0 << -1.0 << -1.0 << -1.0;
        QTest::newRow("10") << 10 << 9 / 14.0 << -1.0 << 154.0 << -1.0 << -1.0;
        QTest::newRow("15") << 15 << 1.0 << 0.05 << 77.0 << -1.0 << -1.0;
        // the backdrop lies a stage pixel inside the 640 x 480 hole
        QTest::newRow("20") << 20 << 1.0 << 0.05 + 0.95 / 3 << 0.0 << 80.0 << 0.04 * 478;
        QTest::newRow("25") << 25 << 1.0 << 0.05 + 0.95 * 2 / 3 << 0.0 << 40.0 << 0.52 * 478;
        QTest::newRow("30") << 30 << 1.0 << 1.0 << 0.0 << 0.0 << 478.0;
    }

    void introTimings() {
        QFETCH(int, frame);
        QFETCH(double, background);
        QFETCH(double, palette);
        QFETCH(double, titleRise);
        QFETCH(double, barDrop);
        QFETCH(double, backdropHigh);
        QVERIFY(PlayTo(frame));
        QVERIFY(qAbs(Swf->Opacity("background") - background) < 0.01);
        const QRectF title = Swf->StageRect("title");
        const QRectF bar = Swf->StageRect("bar_mc");
        const QRectF backdrop = Swf->StageRect("backdrop");
        const bool paletteShown = palette >= 0;
        QCOMPARE(Swf->Opacity("palette_mc") > 0, paletteShown);
        if (paletteShown) QVERIFY(qAbs(Swf->Opacity("palette_mc") - palette) < 0.01);
        QCOMPARE(!title.isEmpty(), titleRise >= 0);
        QCOMPARE(!bar.isEmpty(), barDrop >= 0);
        QCOMPARE(!backdrop.isEmpty(), backdropHigh >= 0);
        Swf->StepFrames(30 - frame);
        if (titleRise >= 0)
            QVERIFY(qAbs(Swf->StageRect("title").center().y() - title.center().y() - titleRise) <
                    0.6);
        if (barDrop >= 0)
            QVERIFY(qAbs(bar.center().y() - Swf->StageRect("bar_mc").center().y() - barDrop) < 0.6);
        if (backdropHigh >= 0) {
            QVERIFY(qAbs(backdrop.height() - backdropHigh) < 1);
            QVERIFY(qAbs(backdrop.center().y() - 384) < 0.6);
            QCOMPARE(backdrop.width(), 638.0);
        }
    }

    // The panel at rest through the real player: each element in its place and
    // colour, the stacking as the panel is drawn (backdrop over the bar, the sun
    // over the brushes). With VIVIDO_SCREENSHOT set, the picture is saved there.
    void restingPanel_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("backdrop") << QPoint(512, 384) << QColor("#FFFF00");
        QTest::newRow("backdrop corner") << QPoint(194, 146) << QColor("#FFFF00");
        QTest::newRow("indicator") << QPoint(120, 150) << QColor("#FF0000");
        QTest::newRow("prev arrow") << QPoint(150, 301) << QColor("#FF7F00");
        QTest::newRow("next arrow") << QPoint(874, 301) << QColor("#003399");
        QTest::newRow("help face") << QPoint(880, 747) << QColor("#00A0C6");
        QTest::newRow("white card") << QPoint(180, 200) << QColor("#FFFFFF");
        QTest::newRow("green brush") << BrushTips[8].toPoint() << QColor("#33A02C");
        QTest::newRow("plum brush") << BrushTips[3].toPoint() << QColor("#7A327C");
    }

    void restingPanel() {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QVERIFY(PlayTo(30));
        Hover(Backdrop);
        const QImage shot = Swf->grab().toImage();
        QCOMPARE(shot.size(), QSize(1024, 768));
        const QColor got = shot.pixel(at);
        const int d = qAbs(got.red() - colour.red()) + qAbs(got.green() - colour.green()) +
                      qAbs(got.blue() - colour.blue());
        QVERIFY2(d < 40, qPrintable(got.name()));
        if (!qEnvironmentVariableIsEmpty("VIVIDO_SCREENSHOT") && at == QPoint(512, 384))
            QVERIFY(shot.save(qEnvironmentVariable("VIVIDO_SCREENSHOT")));
    }
};

PLATFORM_TEST_MAIN(TVividoPanelTest)
#include "tst_vividopanel.moc"
