#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TestMain.h"

#include <QTest>

// Action names are known when the movie loads: the player runs operations,
// and a name it does not know is a fault of the document, told once and left
// out, never an action that silently does nothing each time it runs.
class TstMovieAction : public QObject {
    Q_OBJECT
private slots:
    void everyNameOfTheFormatIsKnown_data();
    void everyNameOfTheFormatIsKnown();
    void unknownNameIsLeftOutAndTold_data();
    void unknownNameIsLeftOutAndTold();
    void listRunsWithoutTheUnknownAction();
    void badArgumentsRefuseWhateverTheName();
};

namespace {

const QString Path = QStringLiteral("/movies/actions.json");

// A movie whose root frame 1 runs `actions`, written with single quotes for double ones.
QByteArray Json(const char* actions) {
    QByteArray json = QByteArray("{'stage':[100,100],'symbols':{'f':{'text':{}}},"
                                 "'timeline':{'frames':2,'layers':[{'symbol':'f','name':'field'}],"
                                 "'actions':{'1':") +
                      actions + "}}}";
    return json.replace('\'', '"');
}

} // namespace

void TstMovieAction::everyNameOfTheFormatIsKnown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("op");
    QTest::newRow("stop") << "stop" << int(TMovieAction::Stop);
    QTest::newRow("play") << "play" << int(TMovieAction::Play);
    QTest::newRow("gotoAndStop") << "gotoAndStop" << int(TMovieAction::GotoAndStop);
    QTest::newRow("gotoAndPlay") << "gotoAndPlay" << int(TMovieAction::GotoAndPlay);
    QTest::newRow("fscommand") << "fscommand" << int(TMovieAction::FsCommand);
    QTest::newRow("music") << "music" << int(TMovieAction::Music);
    QTest::newRow("stopMusic") << "stopMusic" << int(TMovieAction::StopMusic);
    QTest::newRow("sound") << "sound" << int(TMovieAction::Sound);
    QTest::newRow("stopSounds") << "stopSounds" << int(TMovieAction::StopSounds);
    QTest::newRow("setText") << "setText" << int(TMovieAction::SetText);
}

// The names as the format's table spells them, each with its arguments kept.
void TstMovieAction::everyNameOfTheFormatIsKnown() {
    QFETCH(QString, name);
    QFETCH(int, op);
    const QByteArray list = "[['" + name.toLatin1() + "','a',2]]";
    TMovieLoader loader;
    const auto doc = loader.Parse(Json(list.constData()), Path);
    QVERIFY2(doc, qPrintable(loader.Error));
    QVERIFY2(loader.Faults.isEmpty(), qPrintable(loader.Faults.join('\n')));
    const TMovieActions& actions = doc->Root.Timeline.Actions.value(1);
    QCOMPARE(actions.size(), size_t(1));
    QCOMPARE(int(actions[0].Op), op);
    QCOMPARE(actions[0].Args, (QStringList{"a", "2"}));
}

void TstMovieAction::unknownNameIsLeftOutAndTold_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("misspelt") << "stpo";
    QTest::newRow("another case") << "Stop";
    QTest::newRow("another style") << "fsCommand";
    QTest::newRow("empty") << "";
    QTest::newRow("padded") << " stop";
}

// The movie still loads (the banner shows what it can); the fault names the
// file, the name and where it stands, and the list keeps its other actions.
void TstMovieAction::unknownNameIsLeftOutAndTold() {
    QFETCH(QString, name);
    const QByteArray list = "[['fscommand','a'],['" + name.toLatin1() + "'],['stop']]";
    TMovieLoader loader;
    const auto doc = loader.Parse(Json(list.constData()), Path);
    QVERIFY2(doc, qPrintable(loader.Error));
    QCOMPARE(loader.Faults.size(), 1);
    const QString fault = loader.Faults.first();
    QVERIFY2(fault.contains(Path) && fault.contains('"' + name + '"') &&
                 fault.contains("timeline frame 1"),
             qPrintable(fault));
    const TMovieActions& actions = doc->Root.Timeline.Actions.value(1);
    QCOMPARE(actions.size(), size_t(2));
    QCOMPARE(actions[0].Op, TMovieAction::FsCommand);
    QCOMPARE(actions[1].Op, TMovieAction::Stop);
}

void TstMovieAction::listRunsWithoutTheUnknownAction() {
    TMovieLoader loader;
    TMoviePlayer player;
    player.SetDocument(
        loader.Parse(Json("[['fscommand','a'],['setTxt','field','no'],['setText','field','yes'],"
                          "['fscommand','b'],['stop']]"),
                     Path));
    QVERIFY(player.Document());
    player.Play();
    QString command, args;
    QVERIFY(player.TakeCommand(command, args));
    QCOMPARE(command, QString("a"));
    QVERIFY(player.TakeCommand(command, args));
    QCOMPARE(command, QString("b"));
    QVERIFY(!player.TakeCommand(command, args));
    QCOMPARE(player.Find("field")->Text, QString("yes"));
    player.Step();
    QCOMPARE(player.Root()->Frame, 1); // the stop after it ran
}

// Whether an action is well formed does not hang on its name being known.
void TstMovieAction::badArgumentsRefuseWhateverTheName() {
    for (const char* list : {"[['stop',{}]]", "[['stpo',{}]]", "[[]]", "[[3]]"}) {
        TMovieLoader loader;
        QVERIFY2(!loader.Parse(Json(list), Path), list);
        QVERIFY2(!loader.Error.isEmpty(), list);
    }
}

PLATFORM_TEST_MAIN(TstMovieAction)
#include "tst_movieaction.moc"
