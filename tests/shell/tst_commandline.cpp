/*
 * Checks the answers of TCommandLine::Parse, TDisplayCheck::Missing and TProgram::WindowedSize
 * against tables of rows, then what TProgram::Apply does to state shared by the whole process. Qt
 * Test calls the function ending in _data first and then runs the slot of the same name once per
 * row, where QFETCH picks the columns by name. The last test changes TSettings and TSystem, so it
 * resets both before measuring and restores TSystem when it is done.
 */
#include "TCommandLine.h"
#include "TDisplayCheck.h"
#include "TProgram.h"
#include "TSettings.h"
#include "TSystem.h"
#include "TestMain.h"

// The command line and the display check as plain functions, and what the
// options change before the form is made.
class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void missingDisplay_data();
    void missingDisplay();
    void windowedSize_data();
    void windowedSize();
    void optionsChangeSettingsAndScreen();
};

using TAction = TCommandLine::TAction;
// Test columns are stored through QMetaType, so the enum is registered here to serve as the type
// of the action column.
Q_DECLARE_METATYPE(TCommandLine::TAction)

void TstCommandLine::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<bool>("noMusic");
    // A fragment to be found somewhere in the parsed line's Text; a row with no fragment demands
    // that Text is empty.
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << TAction::Run << false << false << "";
    QTest::newRow("both options") << QStringList{"--windowed", "--no-music"} << TAction::Run << true
                                  << true << "";
    QTest::newRow("single dash") << QStringList{"-windowed"} << TAction::Run << true << false << "";
    // The option takes the word after it as its value, so "offscreen" is not counted as a
    // positional argument and the program runs.
    QTest::newRow("qt platform") << QStringList{"-platform", "offscreen"} << TAction::Run << false
                                 << false << "";
    QTest::newRow("help") << QStringList{"--help"} << TAction::Help << false << false
                          << "Usage: vivido [options]\nA colouring book.\n";
    // The flags beside a help request are still reported: Action is Help and Windowed is true.
    QTest::newRow("help short") << QStringList{"-h", "--windowed"} << TAction::Help << true << false
                                << "vivido(6)";
    // Help is given although the version was asked for first.
    QTest::newRow("help wins") << QStringList{"--version", "--help"} << TAction::Help << false
                               << false << "--no-music";
    QTest::newRow("version") << QStringList{"--version"} << TAction::Version << false << false
                             << "vivido 9.8.7\n";
    QTest::newRow("unknown") << QStringList{"--fast"} << TAction::UsageError << false << false
                             << "vivido: unknown option 'fast'\nUsage: vivido [--help]";
    // An unknown option outranks a valid help request, so the user sees the mistake instead of the
    // help page.
    QTest::newRow("unknown beside help") << QStringList{"--help", "-x"} << TAction::UsageError
                                         << false << false << "unknown option 'x'";
    // The flag does not count as set when its value is refused: Windowed stays false.
    QTest::newRow("value to a flag") << QStringList{"--windowed=yes"} << TAction::UsageError
                                     << false << false << "vivido: unexpected value";
    QTest::newRow("positional") << QStringList{"page.gif"} << TAction::UsageError << false << false
                                << "vivido: unexpected argument 'page.gif'\n";
    QTest::newRow("platform without name")
        << QStringList{"-platform"} << TAction::UsageError << false << false << "missing value";
}

void TstCommandLine::parse() {
    QFETCH(QStringList, args);
    QFETCH(TAction, action);
    QFETCH(bool, windowed);
    QFETCH(bool, noMusic);
    QFETCH(QString, text);
    // The list begins with the program's path, as argv does. Messages use the name passed
    // separately, so they start with "vivido:" and not with the path.
    const TCommandLine line = TCommandLine::Parse(QStringList{"/usr/games/vivido"} + args, "vivido",
                                                  "A colouring book.", "9.8.7");
    QCOMPARE(line.Action, action);
    QCOMPARE(line.Windowed, windowed);
    QCOMPARE(line.NoMusic, noMusic);
    if (text.isEmpty())
        QVERIFY2(line.Text.isEmpty(), qPrintable(line.Text));
    else
        QVERIFY2(line.Text.contains(text), qPrintable(line.Text));
    // One short usage line on every error, never the whole help.
    if (action == TAction::UsageError) {
        QVERIFY(line.Text.contains(TCommandLine::Usage("vivido")));
        QVERIFY(!line.Text.contains("Options:"));
    }
}

void TstCommandLine::missingDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    // True in the first row alone; one of the three being given is enough, be it a platform name,
    // an X display or a Wayland one.
    QTest::addColumn<bool>("missing");
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << true;
    QTest::newRow("x11") << ""
                         << ":0"
                         << "" << false;
    QTest::newRow("wayland") << ""
                             << ""
                             << "wayland-0" << false;
    QTest::newRow("offscreen named") << "offscreen"
                                     << ""
                                     << "" << false;
    QTest::newRow("all") << "xcb"
                         << ":1"
                         << "wayland-1" << false;
}

void TstCommandLine::missingDisplay() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, missing);
    // The result is the message itself, and an empty one means that a display was found.
    const QString line = TDisplayCheck::Missing("tangram", platform, display, wayland);
    QCOMPARE(line.isEmpty(), !missing);
    if (missing)
        QCOMPARE(line, QString("tangram: no graphical display found (DISPLAY/WAYLAND_DISPLAY not "
                               "set); start it from a desktop session"));
}

void TstCommandLine::windowedSize_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1050) << QSize(1024, 768);
    // The rows fit a 4:3 window within nine tenths of the free area: 740 * 0.9 = 666 high, and 666
    // * 4 / 3 = 888 wide. On the 1920x1050 area this would give 945 high, so the upper limit of
    // 1024x768 applies.
    QTest::newRow("1366x768") << QSize(1366, 740) << QSize(888, 666);
    QTest::newRow("1024x768") << QSize(1024, 740) << QSize(888, 666);
    // Here the width is the tighter side: 768 * 0.9 gives 691, and three quarters of that gives
    // 518.
    QTest::newRow("portrait 768x1366") << QSize(768, 1330) << QSize(691, 518);
    QTest::newRow("tiny") << QSize(200, 100) << QSize(320, 240);
    // A default QSize is -1 by -1, and it must still yield the smallest window, 320x240, rather
    // than a negative size.
    QTest::newRow("unknown screen") << QSize() << QSize(320, 240);
}

void TstCommandLine::windowedSize() {
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(TProgram::WindowedSize(available), size);
}

void TstCommandLine::optionsChangeSettingsAndScreen() {
    TSettings::SetCurrent(TSettings());
    TSystem::RestoreDefaults();
    // Measured after the defaults are back, so that it is the size without any windowed mode.
    const QSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    TCommandLine line;
    // A line with no options set must leave both the music setting and the screen size as they
    // were.
    TProgram::Apply(line);
    QVERIFY(TSettings::Current().Music);
    QCOMPARE(QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), screen);

    line.NoMusic = true;
    line.Windowed = true;
    TProgram::Apply(line);
    QVERIFY(!TSettings::Current().Music);
    // Neither option may touch the other settings, so the exit button stays.
    QVERIFY(TSettings::Current().ShowExit);
    // The windowed size shows up as the screen size itself: code that asks GetSystemMetrics gets
    // the window's measures from now on.
    const QSize windowed(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    QCOMPARE(windowed,
             TProgram::WindowedSize(QGuiApplication::primaryScreen()->availableGeometry().size()));
    TSystem::RestoreDefaults();
}

PLATFORM_TEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
