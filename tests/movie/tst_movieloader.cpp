// The movie loader: a document wrong in itself is refused whole with its reason, a missing
// piece only leaves that piece out, and files are read to their own size.
#include "TMovieFixture.h"
#include "TMovieLoader.h"
#include "TestMain.h"

#include <QFile>
#include <QTest>

// The tests share one fixture folder, and each makes its own loader, so no Error or Faults carry
// over from one row to the next.
class TestMovieLoader : public QObject {
    Q_OBJECT

    TMovieFixture Files;
    static QByteArray J(const char* text) { return TMovieFixture::J(text); }

private slots:
    void initTestCase() { QVERIFY(Files.Ready()); }

    // `reason` is a part of the error, or empty where any reason will do.
    void badMovieIsRefused_data() {
        // The content is the file's bytes, and with write false no file is made at all, which is
        // how the missing file differs from the empty one.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << QByteArray() << false << "cannot be read";
        QTest::newRow("empty file") << QByteArray() << true << "empty";
        QTest::newRow("blanks only") << QByteArray(" \n\t ") << true << "empty";
        QTest::newRow("truncated")
            << J("{'stage':[1024,768],'symbols':{'a':{'art':'x'}},'timeline':{'fr") << true
            << "not a JSON object";
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << true << "not a JSON object";
        // The length is given because the bytes contain zeros. Without it the array would end at
        // the first one, after 8 of the 16 bytes.
        QTest::newRow("binary garbage")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true << "not a JSON object";
        // From here on the JSON is well formed and the fault lies in what it says, so the refusal
        // has to come from the loader's own checks.
        QTest::newRow("no stage") << J("{'symbols':{},'timeline':{}}") << true << "";
        QTest::newRow("stage too large")
            << J("{'stage':[100000,768],'symbols':{},'timeline':{}}") << true << "";
        QTest::newRow("fps zero") << J("{'stage':[1024,768],'fps':0,'symbols':{},'timeline':{}}")
                                  << true << "";
        QTest::newRow("unknown symbol")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'layers':[{'symbol':'nope'}]}}")
            << true << "";
        // Symbol a places b and b places a, so following the clips without a check for cycles
        // would not end.
        QTest::newRow("clip inside itself")
            << J("{'stage':[1024,768],'symbols':{'a':{'clip':{'layers':[{'symbol':'b'}]}},'b':{'"
                 "clip':{'layers':[{'symbol':'a'}]}}},'timeline':{'layers':[{'symbol':'a'}]}}")
            << true << "";
        QTest::newRow("button look of itself")
            << J("{'stage':[1024,768],'symbols':{'b':{'button':{'up':'b'}}},'timeline':{'layers':[{"
                 "'symbol':'b'}]}}")
            << true << "";
        QTest::newRow("two kinds")
            << J("{'stage':[1024,768],'symbols':{'a':{'art':'x','clip':{}}},'timeline':{}}") << true
            << "";
        // 1e300 is valid JSON and a finite double, so the parser lets it through and only a check
        // of the range can refuse it.
        QTest::newRow("huge coordinate")
            << J("{'stage':[1024,768],'symbols':{'a':{'text':{}}},'timeline':{'layers':[{'symbol':'"
                 "a','keys':[{'f':1,'x':1e300}]}]}}")
            << true << "";
        // The action is a bare string, while the format wants a list of the name and its
        // arguments, as in [['stop']].
        QTest::newRow("action not a list")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'actions':{'1':['stop']}}}") << true
            << "";
        // Actions may be keyed by a label instead of a frame number, but this timeline has no
        // label 'go'.
        QTest::newRow("actions on a missing label")
            << J("{'stage':[1024,768],'symbols':{},'timeline':{'actions':{'go':[['stop']]}}}")
            << true << "";
        QTest::newRow("path that is no path")
            << J("{'stage':[1024,768],'symbols':{'a':{'text':{}}},'timeline':{'layers':[{'symbol':'"
                 "a','keys':[{'f':1,'path':'Q'}]}]}}")
            << true << "";
    }
    void badMovieIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        QFETCH(QString, reason);
        const QString path = Files.Path("bad.json");
        // The rows share one file name, so the file of an earlier row has to go first, or the row
        // without a file would load that one.
        QFile::remove(path);
        if (write) QVERIFY(!Files.Written("bad.json", content).isEmpty());
        TMovieLoader loader;
        QVERIFY(!loader.Load(path));
        QVERIFY(!loader.Error.isEmpty());
        // Every string contains the empty one, so rows without a reason pass here, and the check
        // before it still demands some error text.
        QVERIFY2(loader.Error.contains(reason), qPrintable(loader.Error));
    }

    void directoryAndDeviceAreNoMovies_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("directory") << Files.Folder();
        // This device gives zeros without end, so reading it until the end would never return. The
        // loader has to refuse it or stop by itself.
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
        QTest::newRow("no name") << QString();
        QTest::newRow("missing resource") << QStringLiteral(":/none");
    }
    void directoryAndDeviceAreNoMovies() {
        QFETCH(QString, path);
        TMovieLoader loader;
        QVERIFY(!loader.Load(path));
        // Any reason will do, as long as the refusal leaves one.
        QVERIFY(!loader.Error.isEmpty());
    }

    // A missing piece is left out and named once, however often the movie uses it; the
    // rest of the movie loads.
    void missingPieceIsLeftOut_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("file");
        // Two frames play the same missing sound, and still only one fault is expected.
        QTest::newRow("sound")
            << J("{'stage':[100,100],'sounds':{'s':'gone.wav'},'symbols':{},'timeline':{'frames':2,"
                 "'actions':{'1':[['sound','s']],'2':[['sound','s']]}}}")
            << "gone.wav";
        // Both symbols draw from the one missing file, so the fault is counted by file and not by
        // symbol.
        QTest::newRow("artwork file")
            << J("{'stage':[100,100],'art':'gone.svg','symbols':{'a':{'art':'a'},'b':{'art':'b'}},"
                 "'timeline':{'layers':[{'symbol':'a'},{'symbol':'b'}]}}")
            << "gone.svg";
    }
    void missingPieceIsLeftOut() {
        QFETCH(QByteArray, content);
        QFETCH(QString, file);
        const QString path = Files.Written("piece.json", content);
        QVERIFY(!path.isEmpty());
        TMovieLoader loader;
        QVERIFY2(loader.Load(path), qPrintable(loader.Error));
        // Exactly one: none would mean that the gap went untold, and two that it was told for each
        // use.
        QCOMPARE(loader.Faults.size(), 1);
        QVERIFY2(loader.Faults[0].contains(file), qPrintable(loader.Faults[0]));
    }

    void fixtureLoadsWhole() {
        TMovieLoader loader;
        QVERIFY2(loader.Load(Files.Movie()), qPrintable(loader.Error));
        // Load succeeds even when pieces are missing, so the empty list of faults is what proves
        // the fixture whole.
        QCOMPARE(loader.Faults, QStringList());
    }

    // Names in a movie are found beside it, in its resource folder too; a resource or an
    // absolute path stands as it is.
    void namesResolvedBesideTheMovie_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("beside a file") << "/srv/m/movie.json"
                                       << "art.svg"
                                       << "/srv/m/art.svg";
        QTest::newRow("in a folder beside it") << "/srv/m/movie.json"
                                               << "sounds/a.mp3"
                                               << "/srv/m/sounds/a.mp3";
        // The folder of a resource keeps its ':/' prefix, so names beside an embedded movie are
        // looked up among the resources too.
        QTest::newRow("beside a resource") << ":/panels/p/movie.json"
                                           << "art.svg"
                                           << ":/panels/p/art.svg";
        QTest::newRow("absolute") << "/srv/m/movie.json"
                                  << "/usr/x.svg"
                                  << "/usr/x.svg";
        QTest::newRow("a resource") << "/srv/m/movie.json"
                                    << ":/x/y.svg"
                                    << ":/x/y.svg";
        // A name without a folder has '.' as its folder, which gives './art.svg' and not a plain
        // 'art.svg'.
        QTest::newRow("a bare movie name") << "movie.json"
                                           << "art.svg"
                                           << "./art.svg";
    }
    void namesResolvedBesideTheMovie() {
        QFETCH(QString, movie);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Resolve is compared as text only, so none of these files has to exist.
        QCOMPARE(TMovieLoader::Resolve(movie, name), path);
    }

    // A file is read to its own size: reading to the limit would reserve the whole limit
    // for each sound and picture as long as the movie lives.
    void filesReadToTheirSize() {
        // 1 MiB, large enough for spare capacity to show clearly against the size.
        const QByteArray content(1 << 20, 'x');
        const QString small = Files.Written("small.bin", content);
        QVERIFY(!small.isEmpty());
        QByteArray data;
        QVERIFY(TMovieLoader::ReadFile(small, data));
        QCOMPARE(data, content);
        // Up to twice the size is allowed, since a byte array may keep some spare room, but a
        // buffer reserved for far more than the file holds fails.
        QVERIFY2(data.capacity() < 2 * content.size(),
                 qPrintable(QString::number(data.capacity())));
        QFile huge(Files.Path("huge.bin"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that has to be refused.
        QVERIFY(huge.resize(TMovieLoader::MaxFileSize + 1)); // sparse: costs no disk
        huge.close();
        QVERIFY(!TMovieLoader::ReadFile(huge.fileName(), data));
        // A directory is refused by ReadFile itself, so callers other than Load get the same
        // answer.
        QVERIFY(!TMovieLoader::ReadFile(Files.Folder(), data));
    }
};

PLATFORM_TEST_MAIN(TestMovieLoader)
#include "tst_movieloader.moc"
