// Vivido's window left alone and hidden, with a clock of the test's own: the panels'
// clocks stop and nothing is painted, the music fades and sleeps, and the press that
// wakes them is delivered as any other (it picks the brush).
#include "TFrmMain.h"
#include "TImage.h"
#include "TPanel.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TSleeper.h"
#include "TSound.h"
#include "TestMain.h"

#include <QMouseEvent>

namespace {

const QPointF Brush3(164, 685);

// Counts the paints a widget gets.
class TPaints : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        Count += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TstVividoSleep : public QObject {
    Q_OBJECT
    vivido::TFrmMain* Form = nullptr;
    qint64 Now = 0;
    QStringList Sounds;
    TPaints Paints;

    void At(qint64 ms) {
        Now = ms;
        Form->Sleeper->Check();
    }
    // Paints of the panel over a stretch of real time.
    int PaintsOver(int ms) {
        Paints.Count = 0;
        QTest::qWait(ms);
        return Paints.Count;
    }
    void Click(QPointF stage) {
        TShockwaveFlash* swf = Form->Swf;
        const QPointF p = swf->WidgetPoint(stage);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, swf->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(swf, &e);
        }
    }
    bool MoviesAsleep(bool asleep) const {
        return Form->Swf->Asleep() == asleep && Form->Swf2->Asleep() == asleep &&
               Form->Swf->ClockTicking() == !asleep;
    }

private slots:
    void init() {
        Now = 0;
        Sounds.clear();
        TSound::Instance().SetRecorder([this](const QString& e) { Sounds << e; });
        Form = TForm::Create<vivido::TFrmMain>();
        delete Form->Sleeper;
        TSettings settings;
        settings.IdleTimeoutSeconds = 300;
        Form->Sleeper = new TSleeper(Form, settings, [this] { return Now; });
        Form->Sleeper->Watch(Form->Swf);
        Form->Sleeper->Watch(Form->Swf2);
        QVERIFY(MoviesAsleep(true)); // nothing seen yet
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
        QVERIFY(MoviesAsleep(false));
        Form->Swf->StepFrames(29); // the intro's end: the book is open, the music plays
        QVERIFY(Form->Panel1->isVisible());
        QVERIFY(TSound::Instance().MusicPlaying());
        Form->Swf->installEventFilter(&Paints);
        Sounds.clear();
    }
    void cleanup() {
        delete Form;
        Form = nullptr;
        QVERIFY(!TSound::Instance().Asleep());
        TSound::Instance().SetRecorder(nullptr);
        TSound::Instance().StopMusic();
    }

    void leftAloneItSleepsAndTheWakingPressPicksTheBrush() {
        TSound& sound = TSound::Instance();
        QVERIFY(PaintsOver(400) > 0); // the decorations move
        At(299999);
        QVERIFY(MoviesAsleep(false));
        At(300000);
        QVERIFY(MoviesAsleep(true));
        QVERIFY(!sound.Asleep()); // fading
        At(301500);
        QCOMPARE(sound.MusicVolume(), 0.25);
        At(302000);
        QVERIFY(sound.Asleep() && sound.MusicPlaying()); // paused where it was
        QCOMPARE(Sounds, QStringList{"sleep"});
        QCOMPARE(PaintsOver(400), 0);
        QVERIFY(Form->Image1->Canvas().Brush.Color != vivido::TFrmMain::PaintColors[3]);

        At(400000);
        Click(Brush3);
        QVERIFY(MoviesAsleep(false));
        QVERIFY(!sound.Asleep() && sound.MusicPlaying());
        QCOMPARE(sound.MusicVolume(), 1.0);
        QCOMPARE(Sounds, (QStringList{"sleep", "wake"}));
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[3]);
        QCOMPARE(Form->Swf->CurrentFrame("renkler_mc"), 3);
        QVERIFY(PaintsOver(400) > 0);
        At(699999);
        QVERIFY(MoviesAsleep(false)); // the press started the idle time afresh
    }

    void hiddenItSleepsAtOnceAndWakesWhenSeen_data() {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void hiddenItSleepsAtOnceAndWakesWhenSeen() {
        QFETCH(bool, minimise);
        TSound& sound = TSound::Instance();
        At(1000);
        if (minimise)
            Form->showMinimized();
        else
            Form->hide();
        QTRY_VERIFY(MoviesAsleep(true));
        QVERIFY(sound.Asleep() && sound.MusicPlaying()); // no fade: paused at once
        At(900000);
        QVERIFY(MoviesAsleep(true));
        Form->showNormal();
        QTRY_VERIFY(MoviesAsleep(false));
        QVERIFY(!sound.Asleep() && sound.MusicPlaying());
        At(900000 + 299999);
        QVERIFY(MoviesAsleep(false)); // seen again counts as someone there
    }
};

PLATFORM_TEST_MAIN(TstVividoSleep)
#include "tst_vivido_sleep.moc"
