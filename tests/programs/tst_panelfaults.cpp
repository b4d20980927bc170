// A front panel that cannot be shown whole (a broken install: its movie or artwork
// empty, cut short or garbage, a sound missing) is an error: one error box naming the
// file, and the program ends with exit code 1 instead of leaving a child on a panel
// without buttons.
#include "TMainForm.h"
#include "TProgram.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

class TPanelForm : public TMainForm {
public:
    explicit TPanelForm(const QString& movie) : TMainForm({"Vivido Kitabı", "2", movie, false}) {
        CreateChildren();
    }

protected:
    void DoCommand(int) override {}
};

// Copies the panel compiled in under `prefix` (":/panels/vivido") into the folder.
bool CopyPanel(const QString& prefix, const QString& folder) {
    QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories);
    int copied = 0;
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = folder + from.mid(prefix.size());
        QDir().mkpath(QFileInfo(to).path());
        if (!QFile::copy(from, to)) return false;
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        ++copied;
    }
    return copied > 1;
}

bool Break(const QString& path, const QString& how) {
    QFile f(path);
    if (how == "missing") return f.remove();
    if (!f.open(QIODevice::ReadWrite)) return false;
    const QByteArray whole = f.readAll();
    QByteArray broken;
    if (how == "truncated") broken = whole.left(whole.size() / 2);
    if (how == "misspelt") broken = QByteArray(whole).replace("\"stop\"", "\"stpo\"");
    if (how == "random") {
        QRandomGenerator random(27);
        broken.resize(whole.size());
        for (char& c : broken)
            c = char(random.bounded(256));
    }
    return f.resize(0) && f.write(broken) == broken.size();
}

} // namespace

class TstPanelFaults : public QObject {
    Q_OBJECT

    TErrorRecorder Errors;

private slots:
    void initTestCase() { TApplication::Instance().Title = "Vivido Kitabı"; }
    void init() {
        TSystem::RestoreDefaults();
        Errors.Install();
        Errors.Clear();
        TApplication::Instance().CancelEnding();
    }

    void brokenPanelEndsTheProgram_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how"); // empty: left whole
        for (const char* panel : {"vivido", "tangram"}) {
            const QString art = QString::fromLatin1(panel) + ".svg";
            QTest::addRow("%s whole", panel) << panel << "movie.json"
                                             << "";
            for (const char* how : {"empty", "truncated", "random"}) {
                QTest::addRow("%s movie %s", panel, how) << panel << "movie.json" << how;
                QTest::addRow("%s artwork %s", panel, how) << panel << art << how;
            }
            QTest::addRow("%s movie action misspelt", panel) << panel << "movie.json"
                                                             << "misspelt";
            QTest::addRow("%s artwork missing", panel) << panel << art << "missing";
            QTest::addRow("%s music missing", panel) << panel << "music.mp3"
                                                     << "missing";
        }
    }

    void brokenPanelEndsTheProgram() {
        QFETCH(QString, panel);
        QFETCH(QString, file);
        QFETCH(QString, how);
        QTemporaryDir dir;
        QVERIFY(CopyPanel(":/panels/" + panel, dir.path()));
        QDirIterator find(dir.path(), {file}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(find.hasNext());
        const QString broken = find.next();
        if (!how.isEmpty()) QVERIFY(Break(broken, how));
        auto* form = new TPanelForm(dir.filePath("movie.json"));
        if (how.isEmpty()) {
            QVERIFY2(Errors.Messages.isEmpty(), qPrintable(Errors.Messages.join('\n')));
            QVERIFY(form->Swf->IsLoaded());
            QVERIFY(!TApplication::Instance().Ending());
            delete form;
            return;
        }
        QCOMPARE(Errors.Messages.size(), 1);
        const QString message = Errors.Messages.first();
        QVERIFY2(message.startsWith("The front panel cannot be shown: ") && message.endsWith('.') &&
                     message.contains(broken),
                 qPrintable(message));
        QCOMPARE(Errors.Captions, QStringList{"Vivido Kitabı"});
        QVERIFY(TApplication::Instance().Ending());
        QCOMPARE(TProgram::Run(form), 1); // never shown: the loop does not start
    }

    // The window logic alone, linked without any panel, as the book's and the board's
    // own tests use it: nothing to show, so nothing to end for.
    void noPanelLinkedIsNoFault() {
        TPanelForm form(":/panels/none/movie.json");
        QVERIFY(!form.Swf->IsLoaded());
        QVERIFY(Errors.Messages.isEmpty());
        QVERIFY(!TApplication::Instance().Ending());
    }
};

PLATFORM_TEST_MAIN(TstPanelFaults)
#include "tst_panelfaults.moc"
