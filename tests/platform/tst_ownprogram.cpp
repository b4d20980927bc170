// The help program is found beside the running program, whatever bytes the folder's
// name holds, and started directly with exactly its path and the topic; nothing
// else is ever started, and never from the working directory.
#include "TSystem.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Bytes(const QByteArray& b) {
    return fs::path(b.toStdString());
}

// Records its own path and arguments, NUL-separated (names may hold newlines).
const char Recorder[] = "#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" >> \"$VT_HELP_RECORD\"\n";

// Written through the path's bytes: Qt's file names are text.
void WriteScript(const fs::path& path, const QByteArray& text, fs::perms perms) {
    std::ofstream(path, std::ios::binary) << text.toStdString();
    fs::permissions(path, perms);
}

// Runs the program (a path in bytes) in `cwd` with one argument; its exit code.
int Run(const QByteArray& program, const char* argument, const QByteArray& cwd) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.constData()) != 0) _exit(126);
        execl(program.constData(), program.constData(), argument, nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstOwnProgram : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QByteArray Decoy; // a working directory with a stranger's Dadude.exe in it
    int Copies = 0;

    QString Record() const { return Dir.filePath("record"); }

    // A fresh copy of the probe in a folder of that name, with its help beside it.
    QByteArray FreshCopy(const QByteArray& name) {
        const QByteArray base = QFile::encodeName(Dir.filePath(QString::number(++Copies)));
        const QByteArray folder = base + "/" + name;
        fs::create_directories(Bytes(folder));
        fs::copy_file(PROBE_FILE, Bytes(folder + "/probe"));
        return folder;
    }

private slots:
    void initTestCase() {
        qputenv("VT_HELP_RECORD", QFile::encodeName(Record()));
        Decoy = QFile::encodeName(Dir.filePath("decoy"));
        fs::create_directory(Bytes(Decoy));
        WriteScript(Bytes(Decoy + "/Dadude.exe"), Recorder, fs::perms::owner_all);
    }
    void init() { QFile::remove(Record()); }

    void startsExactlyOnceWithPathAndTopic_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("spaces") << QByteArray("vivido tangram  x");
        QTest::newRow("quotes") << QByteArray("it's \"quoted\"");
        QTest::newRow("semicolon") << QByteArray("a;touch pwned;b");
        QTest::newRow("command substitution") << QByteArray("$(touch pwned)`id`");
        QTest::newRow("newline") << QByteArray("line\none");
        QTest::newRow("leading dash") << QByteArray("-rf --help");
        QTest::newRow("invalid UTF-8") << QByteArray("bad\xff\xfe\x80name");
        QTest::newRow("255 characters") << QByteArray(255, 'x');
        QTest::newRow("Turkish") << QByteArray("Çocuk Oyunları ığüşöç");
    }

    void startsExactlyOnceWithPathAndTopic() {
        QFETCH(QByteArray, name);
        const QByteArray folder = FreshCopy(name);
        WriteScript(Bytes(folder + "/Dadude.exe"), Recorder, fs::perms::owner_all);
        QCOMPARE(Run(folder + "/probe", "help", Decoy), 0);
        const QByteArray expected = folder + "/Dadude.exe" + '\0' + "2" + '\0';
        QTRY_COMPARE(ReadAll(Record()), expected);
        QTest::qWait(200); // a second start would show by now
        QCOMPARE(ReadAll(Record()), expected);
        QVERIFY(!fs::exists(Bytes(Decoy + "/pwned")) && !fs::exists("pwned"));
    }

    // The banner beside the program opens through the folder found, whatever its name.
    void bannerFileReachedWhateverTheName_data() { startsExactlyOnceWithPathAndTopic_data(); }
    void bannerFileReachedWhateverTheName() {
        QFETCH(QByteArray, name);
        const QByteArray folder = FreshCopy(name);
        WriteScript(Bytes(folder + "/banner.swf"), "{}", fs::perms::owner_read);
        QCOMPARE(Run(folder + "/probe", "folder", Decoy), 0);
        WriteScript(Bytes(Decoy + "/banner.swf"), "{}", fs::perms::owner_read);
        fs::remove(Bytes(folder + "/banner.swf"));
        QCOMPARE(Run(folder + "/probe", "folder", Decoy), 4);
    }

    void startsNothingButARegularExecutable_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not executable") << "plain";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a symbolic link to /bin/sh") << "link";
        QTest::newRow("a symbolic link to a recorder beside it") << "near link";
        QTest::newRow("missing") << "missing";
    }

    void startsNothingButARegularExecutable() {
        QFETCH(QString, kind);
        const QByteArray folder = FreshCopy("help " + kind.toUtf8());
        const fs::path help = Bytes(folder + "/Dadude.exe");
        if (kind == "plain") WriteScript(help, Recorder, fs::perms::owner_read);
        if (kind == "folder") fs::create_directory(help);
        if (kind == "link") fs::create_symlink("/bin/sh", help);
        if (kind == "near link") {
            WriteScript(Bytes(folder + "/recorder"), Recorder, fs::perms::owner_all);
            fs::create_symlink("recorder", help);
        }
        QCOMPARE(Run(folder + "/probe", "help", Decoy), 3);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(Record()));
    }
};

PLATFORM_TEST_MAIN(TstOwnProgram)
#include "tst_ownprogram.moc"
