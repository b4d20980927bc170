// The movie player without a widget: timelines, tweens and paths, clips and their labels,
// sounds, buttons under the mouse (in stage pixels) and the commands for the host in order.
#include "TMovieFixture.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TSound.h"
#include "TestMain.h"

#include <QLineF>
#include <QTest>
#include <cmath>

namespace {

using TCommands = QList<QStringList>;

// The fixture movie in a player, played to a frame; each step hands over its commands.
class TPlayed {
public:
    // The loader is gone once this returns, while the player keeps the document. A movie that
    // fails to load leaves the player without one, which Loaded reports.
    explicit TPlayed(const QString& movie) {
        TMovieLoader loader;
        Player.SetDocument(loader.Load(movie));
    }
    bool Loaded() const { return Player.Document() != nullptr; }
    // Play enters frame 1 at once, so what that frame sends is collected here, before any step.
    void Play() { Player.Play(), Drain(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            Player.Step(), Drain();
    }
    // Takes commands until the player has none left and appends them to Sent. Nothing is removed
    // from Sent here, so tests compare everything since it was last cleared.
    void Drain() {
        QString command, args;
        while (Player.TakeCommand(command, args))
            Sent << QStringList{command, args};
    }
    // The button state goes along with the move, so a Move between Press and Release is a drag.
    void Move(const QPointF& at) { Player.MouseMove(at, Down), Drain(); }
    void Press(const QPointF& at) { Down = true, Player.MousePress(at), Drain(); }
    void Release(const QPointF& at) { Down = false, Player.MouseRelease(at), Drain(); }
    // Moves first, so the button under the point is rolled over before it is pressed, as with a
    // real mouse.
    void Click(const QPointF& at) { Move(at), Press(at), Release(at); }

    // Frames count from 1, so 0 stands for a target that is missing or is no clip and cannot pass
    // for a real frame.
    int Frame(const QString& target = "_root") const {
        const TMovieInstance* t = Player.Find(target);
        return t && t->Symbol->Type == TMovieSymbol::Clip ? t->Frame : 0;
    }
    bool Playing(const QString& target = "_root") const {
        const TMovieInstance* t = Player.Find(target);
        return t && t->Symbol->Type == TMovieSymbol::Clip && t->Playing;
    }
    // A missing target and an empty field both compare equal to QString(), so an empty result
    // alone does not tell which it was.
    QString Text(const QString& target) const {
        const TMovieInstance* t = Player.Find(target);
        return t && t->Symbol->Type == TMovieSymbol::Text ? t->Text : QString();
    }
    double Alpha(const QString& target) const {
        const TMovieInstance* t = Player.Find(target);
        return t ? t->StageAlpha() : 0;
    }
    // A piece faded to alpha 0 counts as not visible even while it is on the stage, as the mover
    // does on frame 1.
    bool Visible(const QString& target) const {
        const TMovieInstance* t = Player.Find(target);
        return t && t->ShownOnStage() && t->StageAlpha() > 0;
    }
    QRectF Bounds(const QString& target) const {
        const TMovieInstance* t = Player.Find(target);
        return t ? t->StageBounds() : QRectF();
    }
    // Hit stands for a missing target: the tests expect Up, Over or Down, so a button that is not
    // found fails the comparison.
    TMovieSymbol::Look Look(const QString& target) const {
        const TMovieInstance* t = Player.Find(target);
        return t ? t->State : TMovieSymbol::Hit;
    }

    TMoviePlayer Player;
    TCommands Sent;

private:
    bool Down = false;
};

} // namespace

// Each test plays the fixture to a frame of its own in a fresh player, acts on it and reads back
// state, commands and sounds. The recorder sits on the one shared TSound instance, so the sound
// log is common to all tests and is emptied before each.
class TestMoviePlayer : public QObject {
    Q_OBJECT

    TMovieFixture Files;
    QStringList Sounds;

    // The fixture played to frame `frame`, what it sent on the way forgotten.
    std::unique_ptr<TPlayed> Started(int frame = 1) {
        auto p = std::make_unique<TPlayed>(Files.Movie());
        if (!p->Loaded()) return nullptr;
        p->Play();
        // Play already stands on frame 1, so reaching frame 20 takes 19 steps.
        p->Step(frame - 1);
        p->Sent.clear();
        return p;
    }

private slots:
    void initTestCase() {
        QVERIFY(Files.Ready());
        // The recorder captures this object, so cleanupTestCase has to take it off again before
        // the object goes.
        TSound::Instance().SetRecorder([this](const QString& e) { Sounds << e; });
    }
    void init() {
        // Stopping comes before clearing, so a stop that gets recorded does not end up in the next
        // test's log.
        TSound::Instance().StopMusic();
        Sounds.clear();
    }
    void cleanupTestCase() { TSound::Instance().SetRecorder(nullptr); }

    void framesAndCommandsInOrder() {
        auto p = Started();
        QVERIFY(p);
        QCOMPARE(p->Frame(), 1);
        QVERIFY(p->Playing());
        p->Step(8);
        QCOMPARE(p->Frame(), 9);
        QCOMPARE(p->Sent.size(), 0);
        // The tenth frame sends two commands, and they must arrive in this order.
        p->Step(1);
        QCOMPARE(p->Sent, (TCommands{{"a", "x"}, {"b", "b"}}));
        p->Step(20);
        QCOMPARE(p->Frame(), 30);
        QVERIFY(!p->Playing());
        QCOMPARE(p->Sent.size(), 3);
        QCOMPARE(p->Sent.last(), (QStringList{"20", "20"}));
        // A stopped root stays on frame 30 however many steps follow, and sends nothing more.
        p->Step(30);
        QCOMPARE(p->Frame(), 30);
        QCOMPARE(p->Sent.size(), 3);
        p->Play(); // a later Play plays the root on: it wraps to frame 1
        p->Step(1);
        QCOMPARE(p->Frame(), 1);
    }

    void tweenValues_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("alpha");
        // Half way between keys 11 and 21 the 100x50 box is at scale 1.5 and turned 45 degrees, so
        // both sides of its bounds are 1.5 * (100 + 50) / sqrt 2, about 159.1. The last key is
        // scale 2 and a quarter turn, hence 100x200.
        const double r45 = 1.5 * 150 / std::sqrt(2.0);
        QTest::newRow("first key") << 1 << QPointF(150, 125) << QSizeF(100, 50) << 0.0;
        // Frame 6 is 5 of the 10 steps from key 1 to key 11: x = 150 + 0.5 * 100 = 200.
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
        auto p = Started(frame);
        QVERIFY(p);
        const QRectF r = p->Bounds("mover");
        QVERIFY2(std::abs(r.center().x() - centre.x()) < 0.01 &&
                     std::abs(r.center().y() - centre.y()) < 0.01,
                 qPrintable(QString("centre %1,%2").arg(r.center().x()).arg(r.center().y())));
        QVERIFY2(std::abs(r.width() - size.width()) < 0.01 &&
                     std::abs(r.height() - size.height()) < 0.01,
                 qPrintable(QString("size %1x%2").arg(r.width()).arg(r.height())));
        QCOMPARE(p->Alpha("_root.mover"), alpha);
        QCOMPARE(p->Visible("mover"), alpha > 0);
    }

    void motionAlongPaths_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("start") << "walker" << 1 << QPointF(100, 600);
        QTest::newRow("half the length") << "walker" << 6 << QPointF(250, 600);
        // The walk is 200 across and 100 down in 10 steps, so 30 a step; after 7 steps it is 210
        // along, 10 past the corner at (300, 600).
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
        auto p = Started(frame);
        QVERIFY(p);
        const QPointF c = p->Bounds(target).center();
        QVERIFY2(QLineF(c, centre).length() < 0.5,
                 qPrintable(QString("%1,%2").arg(c.x()).arg(c.y())));
    }

    void clipTimelinesLabelsAndLoops() {
        auto p = Started(30);
        QVERIFY(p);
        QCOMPARE(p->Frame("_root.palette.spinner"), 1);
        for (int k = 1; k <= 9; ++k) {
            p->Step(1);
            // The spinner loops over 4 frames while the root stands still on 30: k = 3 gives 4, k
            // = 4 is back at 1. Nine steps take it through two wraps.
            QCOMPARE(p->Frame("_root.palette.spinner"), 1 + k % 4);
        }
        QCOMPARE(p->Frame("spinner"), p->Frame("_root.palette.spinner"));
        QCOMPARE(p->Frame("_root.nothing"), 0);
        QCOMPARE(p->Frame("blinker"), 1); // stopped by its own first frame
        QVERIFY(!p->Playing("blinker"));
    }

    void playingAClipRunsItOnce() {
        auto p = Started(30);
        QVERIFY(p);
        QVERIFY(!p->Visible("_root.blinker.lamp"));
        // Drops what playing up to frame 30 recorded, such as the tune that starts there.
        Sounds.clear();
        p->Player.PlayTarget("_root.blinker");
        // PlayTarget sets the clip going but does not advance it; the frame changes with the next
        // step.
        QCOMPARE(p->Frame("blinker"), 1);
        p->Step(1);
        QCOMPARE(p->Frame("blinker"), 2);
        QVERIFY(p->Visible("_root.blinker.lamp"));
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        p->Step(1);
        p->Player.PlayTarget("_root.blinker"); // running: nothing changes
        p->Step(1);
        QCOMPARE(p->Frame("blinker"), 4);
        QVERIFY(p->Visible("lamp"));
        p->Step(1);
        QVERIFY(!p->Visible("lamp"));
        // From frame 5 two steps pass through 6 and back to 1, where the clip's own stop ends the
        // run.
        p->Step(2);
        QCOMPARE(p->Frame("blinker"), 1);
        QVERIFY(!p->Playing("blinker"));
        p->Step(5);
        QCOMPARE(p->Frame("blinker"), 1);
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        p->Player.PlayTarget("blinker");
        p->Step(1);
        QCOMPARE(Sounds, (QStringList{"effect:beep", "effect:beep"}));
    }

    void variablesReachTheirFields() {
        auto p = Started(1);
        QVERIFY(p);
        QCOMPARE(p->Text("lblFigur"), QString()); // not placed before frame 5
        // Returns false while no placed field takes the value, and the value is not kept for
        // later: on frame 5 the field shows its own 0.
        QVERIFY(!p->Player.SetVariable("_root.lblFigur.text", "early"));
        p->Step(4);
        QCOMPARE(p->Text("_root.lblFigur"), QString("0"));
        QVERIFY(p->Player.SetVariable("_root.lblFigur.text", "130 / 130"));
        QCOMPARE(p->Text("lblFigur"), QString("130 / 130"));
        QVERIFY(!p->Player.SetVariable("_root.nothing.text", "x")); // nothing takes it
    }

    void buttonPressReleaseAndRollOver() {
        auto p = Started(20);
        QVERIFY(p);
        const QPointF centre(500, 300), outside(400, 300);
        p->Move(outside);
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Up);
        Sounds.clear();
        p->Move(centre);
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Over);
        QCOMPARE(Sounds, QStringList{"effect:beep"});
        p->Move(centre + QPointF(5, 0)); // moving inside is no new roll-over
        QCOMPARE(Sounds.size(), 1);
        p->Press(centre);
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Down);
        // Sent at the press itself, without a step in between; the release adds its own command.
        QCOMPARE(p->Sent, (TCommands{{"7", "7"}}));
        p->Release(centre);
        QCOMPARE(p->Sent, (TCommands{{"7", "7"}, {"8", "8"}}));
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Over);
        p->Move(outside);
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Up);
    }

    void dragsSendNothingTheyShouldNot() {
        auto p = Started(20);
        QVERIFY(p);
        const QPointF centre(500, 300), outside(400, 300);
        // Pressed outside, dragged onto the button, released there: nothing.
        p->Press(outside);
        p->Move(centre);
        // A drag begun elsewhere does not change the button's look either.
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Up);
        p->Release(centre);
        QCOMPARE(p->Sent.size(), 0);
        // Pressed on it, dragged off, released outside: the press only.
        p->Move(outside);
        // Pressed without a move onto the button first: the press finds what lies under its own
        // point.
        p->Press(centre);
        p->Move(outside);
        QCOMPARE(p->Look("btnA"), TMovieSymbol::Up);
        p->Release(outside);
        QCOMPARE(p->Sent, (TCommands{{"7", "7"}}));
    }

    void buttonAnswersOnlyOncePlaced() {
        auto p = Started(19);
        QVERIFY(p);
        // One frame too early. The same click on frame 20 gives two commands, one for the press
        // and one for the release.
        p->Click({500, 300});
        QCOMPARE(p->Sent.size(), 0);
        p->Step(1);
        p->Click({500, 300});
        QCOMPARE(p->Sent.size(), 2);
    }

    void hitAreaFollowsTheArtwork_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        QTest::newRow("on the ring") << QPointF(700 - 45, 300) << true;
        QTest::newRow("in the hole") << QPointF(700, 300) << false;
        // 57 off both ways is about 81 from the centre, so a test against the bounding box alone
        // would wrongly hit here.
        QTest::newRow("box corner, off the ring") << QPointF(700 - 57, 300 - 57) << false;
        QTest::newRow("outside the box") << QPointF(700 - 70, 300) << false;
    }
    void hitAreaFollowsTheArtwork() {
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        auto p = Started(2);
        QVERIFY(p);
        p->Click(point);
        QCOMPARE(p->Sent.size(), hits ? 1 : 0);
    }

    void buttonActionsAddressTheirOwnTimeline() {
        auto p = Started(30);
        QVERIFY(p);
        p->Sent.clear();
        p->Click({700 - 45, 150});
        QCOMPARE(p->Sent, (TCommands{{"3", "3"}}));
        // The click also sends the spinner inside the palette to frame 3 and stops it there.
        QCOMPARE(p->Frame("_root.palette.spinner"), 3);
        QVERIFY(!p->Playing("spinner"));
        // A spinner still playing would go on to 4, 1 and 2 in these steps.
        p->Step(3);
        QCOMPARE(p->Frame("spinner"), 3);
    }

    void musicToggle() {
        auto p = Started(29);
        QVERIFY(p);
        Sounds.clear();
        p->Step(1);
        // Commands sent on the way to frame 30 are dropped, so the last check sees just what the
        // two clicks send.
        p->Sent.clear();
        QCOMPARE(Sounds, QStringList{"music:tune"});
        QVERIFY(TSound::Instance().MusicPlaying());
        const QPointF pill(130, 720);
        p->Move(pill);
        p->Press(pill);
        QCOMPARE(Sounds.size(), 1); // acts on release
        p->Release(pill);
        QCOMPARE(Sounds, (QStringList{"music:tune", "stop"}));
        // Frame 2 of the toggle shows the play button instead of the pause button in the same
        // place, so a second click at the same point starts the tune again and returns to frame 1.
        QCOMPARE(p->Frame("toggle_mc"), 2);
        QVERIFY(p->Visible("_root.toggle_mc.btnPlay"));
        QVERIFY(!p->Visible("_root.toggle_mc.btnPause"));
        p->Click(pill);
        QCOMPARE(Sounds, (QStringList{"music:tune", "stop", "music:tune"}));
        QCOMPARE(p->Frame("toggle_mc"), 1);
        QCOMPARE(p->Sent.size(), 0);
    }
};

PLATFORM_TEST_MAIN(TestMoviePlayer)
#include "tst_movieplayer.moc"
