// Both built programs started as a user would from a terminal: what they print
// and the status they end with, with and without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Every row launches one of the built programs as a child process through Start, so nothing
// carries over from one row to the next. The _data slots describe command line and environment.
// The slots they feed judge the TResult: answers() expects the child to end by itself,
// startsWithOptions() expects it to outlast its wait.
class TstProgramStart : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void startsWithOptions_data();
    void startsWithOptions();
};

namespace {

// Code holds the child's own exit status, or -2 when the wait ran out and Start killed it.
struct TResult {
    int Code = -1;
    bool Crashed = false;
    QString Out, Err;
};

// Anything but "vivido" selects the other program, so a new command needs its own branch here.
QString Executable(const QString& command) {
    return command == "vivido" ? QStringLiteral(VIVIDO_EXE) : QStringLiteral(TANGRAM_EXE);
}

// `env` rows "NAME=value" are added to an environment that holds no display at all.
TResult Start(const QString& command, const QStringList& args, const QStringList& env,
              int waitMs = 20000) {
    // The display variables of the session running the test must go first, or the "no display"
    // rows would find a real screen.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(name);
    // Splitting at the first '=' keeps later ones in the value: "DISPLAY=:4711" sets DISPLAY to
    // ":4711", and "WAYLAND_DISPLAY=" sets an empty value.
    for (const QString& pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(Executable(command), args);
    TResult r;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished();
        r.Code = -2; // still running
    } else {
        r.Code = p.exitCode();
    }
    // A killed process also reports CrashExit, so -2 is excluded to keep the timeout from counting
    // as a crash.
    r.Crashed = p.exitStatus() == QProcess::CrashExit && r.Code != -2;
    r.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.Err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// A display number no X server listens on.
QString DeadDisplay() {
    // A socket file marks a number as taken: if X4711 exists, 4712 is tried next.
    for (int n = 4711;; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))) return QString(":%1").arg(n);
}

} // namespace

void TstProgramStart::answers_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString missing = "%1: no graphical display found (DISPLAY/WAYLAND_DISPLAY not set); "
                            "start it from a desktop session\n";
    for (const QString c : {"vivido", "tangram"}) {
        // The command is already streamed in, so each row adds the other five columns in order:
        // args, env, code, out, err.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(c + " " + name)) << c;
        };
        row("help") << QStringList{"--help"} << QStringList() << 0 << "Usage: " + c + " [options]\n"
                    << "";
        row("version") << QStringList{"--version"} << QStringList() << 0 << c + " " VT_VERSION "\n"
                       << "";
        row("unknown option") << QStringList{"--bogus"} << QStringList() << 2 << ""
                              << c + ": unknown option 'bogus'\nUsage: " + c + " [--help]";
        // With a platform given, the missing display cannot be what ends the program.
        row("argument") << QStringList{"x.gif"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2
                        << "" << c + ": unexpected argument 'x.gif'\n";
        row("no display") << QStringList() << QStringList() << 1 << "" << missing.arg(c);
        // An empty WAYLAND_DISPLAY must be answered just like an unset one.
        row("no display windowed") << QStringList{"--windowed", "--no-music"}
                                   << QStringList{"WAYLAND_DISPLAY="} << 1 << "" << missing.arg(c);
        // The expected text stops at "(DISPLAY=" because the number after it varies.
        row("dead display") << QStringList() << QStringList{"DISPLAY=" + DeadDisplay()} << 1 << ""
                            << c + ": the graphical display cannot be opened (DISPLAY=";
    }
}

// Answers come at once, with the exact texts; nothing crashes or dumps core.
void TstProgramStart::answers() {
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const TResult r = Start(command, args, env);
    QVERIFY2(!r.Crashed, qPrintable(r.Err));
    QCOMPARE(r.Code, code);
    // An empty expectation demands a silent stream; startsWith("") would accept any output.
    if (out.isEmpty())
        QCOMPARE(r.Out, QString());
    else
        QVERIFY2(r.Out.startsWith(out), qPrintable(r.Out));
    if (err.isEmpty())
        QCOMPARE(r.Err, QString());
    else if (code == 1 && !err.contains("cannot be opened"))
        QCOMPARE(r.Err, err); // exactly one line
    else
        QVERIFY2(r.Err.contains(err), qPrintable(r.Err));
    // Without its first letter the word matches "Reinstall" and "reinstall" alike, as in Qt's own
    // advice when no platform plugin loads.
    if (code == 1) QVERIFY2(!r.Err.contains("einstall"), qPrintable(r.Err));
}

void TstProgramStart::startsWithOptions_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");
    for (const QString c : {"vivido", "tangram"}) {
        QTest::newRow(qPrintable(c + " plain")) << c << QStringList();
        // One dash here and two in answers_data() cover both spellings of the option.
        QTest::newRow(qPrintable(c + " windowed quiet"))
            << c << QStringList{"-windowed", "--no-music"};
    }
}

// An explicit platform is a display: the program starts and keeps running.
void TstProgramStart::startsWithOptions() {
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    QTemporaryDir runtime;
    // XDG_RUNTIME_DIR is expected to be accessible to its owner alone.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const TResult r = Start(command, args,
                            {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                             "XDG_RUNTIME_DIR=" + runtime.path(), "HOME=" + runtime.path()},
                            3000);
    // Even a clean exit with 0 fails here, and a passing row takes the full three seconds.
    QVERIFY2(r.Code == -2, qPrintable(QString("ended with %1: %2").arg(r.Code).arg(r.Err)));
}

// The test itself needs no display; only its children deal with one.
QTEST_GUILESS_MAIN(TstProgramStart)
#include "tst_program_start.moc"
