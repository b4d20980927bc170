// The movie loader's limits on work and memory: hostile documents are refused for
// the limit they break, a document at the limits loads, and the shipped movies use
// under a quarter of every limit.
#include "TMovieLoader.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The box is 100 by 50 in a view box the size of the stage, about 0.006 of a stage area. The
// artwork row below relies on that size.
const char Art[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">
<rect id="box" x="100" y="100" width="100" height="50" fill="#FF0000"/></svg>)";

// Joins n copies of the item with commas, putting the copy's index, 0 to n - 1, in place of each
// $i so that symbol names can differ. The item is copied first because replace changes the array
// it is called on.
QByteArray Repeat(const QByteArray& item, int n) {
    QByteArrayList items;
    for (int i = 0; i < n; ++i)
        items << QByteArray(item).replace("$i", QByteArray::number(i));
    return items.join(',');
}

// Keys on frames 1 to n.
QByteArray Keys(int n) {
    QByteArrayList keys;
    for (int f = 1; f <= n; ++f)
        keys << "{\"f\":" + QByteArray::number(f) + "}";
    return "[" + keys.join(',') + "]";
}

// A document with the given symbols (besides "box") and root timeline.
QByteArray Movie(const QByteArray& symbols, const QByteArray& timeline) {
    // The comma is added only when there are more symbols, since JSON allows none after the last
    // member.
    return R"({"stage": [1024, 768], "art": "art.svg", "symbols": {"box": {"art": "box"})" +
           (symbols.isEmpty() ? QByteArray() : "," + symbols) + R"(}, "timeline": )" + timeline +
           "}";
}

// The layer is JSON text for one layer, repeated n times. The frames matter only to the row that
// multiplies them by the layers.
QByteArray Layers(const QByteArray& layer, int n, int frames = 1) {
    return "{\"frames\": " + QByteArray::number(frames) + ", \"layers\": [" + Repeat(layer, n) +
           "]}";
}

// Clips c1..cN, each placing `width` copies of the one below it (c0 is the box).
QByteArray Tower(int levels, int width) {
    // Text grows with levels times width while the unfolded instances grow as width to the power
    // of levels, so a small document can ask for a huge tree.
    QByteArrayList clips;
    for (int i = 1; i <= levels; ++i) {
        const QByteArray below = i == 1 ? "box" : "c" + QByteArray::number(i - 1);
        clips << "\"c" + QByteArray::number(i) +
                     "\": {\"clip\": " + Layers("{\"symbol\": \"" + below + "\"}", width) + "}";
    }
    return clips.join(',');
}

} // namespace

class TestMovieLimits : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    // The JSON is parsed from memory and no movie.json is written. The path serves to find art.svg
    // beside it, in Dir.
    std::unique_ptr<TMovieDocument> Parse(const QByteArray& json, TMovieLoader& loader) {
        return loader.Parse(json, Dir.filePath("movie.json"));
    }

private slots:
    // The artwork must be on disk before any row is parsed, as each document made by Movie names
    // it.
    void initTestCase() {
        QFile art(Dir.filePath("art.svg"));
        QVERIFY(art.open(QIODevice::WriteOnly));
        art.write(Art);
    }

    // Each row is built to go over the limit it names, and the text in the second column has to
    // appear in the error, so a refusal for some other reason fails the row.
    void hostileDocuments_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault"); // empty: the document loads
        const QByteArray box = R"({"symbol": "box"})";
        QTest::newRow("20000 layers")
            << Movie({}, Layers(box, 20000)) << "more than 1000 layers in one timeline";
        QTest::newRow("1001 layers")
            << Movie({}, Layers(box, 1001)) << "more than 1000 layers in one timeline";
        // Together with the row above this fixes the edge: 1000 is allowed and 1001 is not.
        QTest::newRow("1000 layers load") << Movie({}, Layers(box, 1000)) << "";
        // The parts of a button's look are held to the same limit as the layers of a timeline.
        QTest::newRow("1001 parts in a look")
            << Movie("\"b\": {\"button\": {\"up\": [" + Repeat(box, 1001) + "]}}",
                     Layers(R"({"symbol": "b"})", 1))
            << "more than 1000 layers in one timeline";
        QTest::newRow("20000 keys in one layer")
            << Movie({}, Layers("{\"symbol\": \"box\", \"keys\": " + Keys(20000) + "}", 1))
            << "more than 10000 keys in one timeline";
        // Two layers of 6000 keys each are under 10000 alone, so the count has to run over the
        // whole timeline.
        QTest::newRow("12000 keys in one timeline")
            << Movie({}, Layers("{\"symbol\": \"box\", \"keys\": " + Keys(6000) + "}", 2))
            << "more than 10000 keys in one timeline";
        // Six clips of 9000 keys each pass the limit per timeline, and only their sum of 54000 is
        // too many. The root places none of them, so keys count where they are defined, used or
        // not.
        QTest::newRow("54000 keys in the movie")
            << Movie(Repeat("\"k$i\": {\"clip\": " +
                                Layers("{\"symbol\": \"box\", \"keys\": " + Keys(9000) + "}", 1) +
                                "}",
                            6),
                     Layers(box, 1))
            << "more than 50000 keys";
        QTest::newRow("11000 layers in the movie")
            << Movie(Repeat("\"l$i\": {\"clip\": " + Layers(box, 1000) + "}", 11), Layers(box, 1))
            << "more than 10000 layers";
        // 5000 generated symbols and the box that Movie adds make 5001.
        QTest::newRow("5001 symbols")
            << Movie(Repeat(R"("s$i": {"art": "box"})", 5000), Layers(box, 1))
            << "more than 5000 symbols";
        QTest::newRow("50001 actions")
            << Movie({}, R"({"actions": {"1": [)" + Repeat(R"(["stop"])", 50001) + "]}}")
            << "more than 50000 actions";
        // 100000 frames times 50 layers is 5000000, although 50 layers are few in themselves.
        QTest::newRow("100000 frames of 50 layers")
            << Movie({}, Layers(box, 50, 100000)) << "more than 4000000 frames times layers";
        // Five levels of ten give 100000 boxes from only 51 written layers, so the limit on layers
        // cannot catch this.
        QTest::newRow("10 to the fifth instances")
            << Movie(Tower(5, 10), Layers(R"({"symbol": "c5"})", 1))
            << "more than 10000 instances with every clip unfolded";
        // A clip of 1000 keys placed 1000 times makes 1000000 keys unfolded, while the instances,
        // about 2000, stay under their own limit.
        QTest::newRow("a million keys unfolded")
            << Movie("\"k\": {\"clip\": " +
                         Layers("{\"symbol\": \"box\", \"keys\": " + Keys(1000) + "}", 1) + "}",
                     Layers(R"({"symbol": "k"})", 1000))
            << "more than 100000 keys with every clip unfolded";
        // At scale 400 the box is 40000 by 20000, about 1017 times the stage's 1024 by 768, and so
        // over 256.
        QTest::newRow("artwork scaled past 64 stages")
            << Movie({}, Layers(R"({"symbol": "box", "keys": [{"f": 1, "scale": 400}]})", 1))
            << "more than 256 stage areas of artwork";
        // Trailing blanks leave the JSON valid, so the size is all that can be wrong with it.
        QTest::newRow("a megabyte and more")
            << Movie({}, Layers(box, 1)) + QByteArray(TMovieLimits::DocumentBytes, ' ')
            << "the file is larger than 1048576 bytes";
    }

    void hostileDocuments() {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        TMovieLoader loader;
        // The document is dropped at once, as the checks need only the Error and Usage left in the
        // loader.
        const bool loaded = Parse(json, loader) != nullptr;
        if (fault.isEmpty()) {
            QVERIFY2(loaded, qPrintable(loader.Error));
            QVERIFY(loader.Usage.Fault().isEmpty());
        } else {
            QVERIFY(!loaded);
            QVERIFY2(loader.Error.contains(fault), qPrintable(loader.Error));
        }
    }

    // Copies of one symbol are measured once, however often it is placed.
    void sharedSymbolsAreMeasuredOnce() {
        TMovieLoader loader;
        QVERIFY(Parse(Movie(Tower(3, 20), Layers(R"({"symbol": "c3"})", 1)), loader));
        // One c3 holds 20 c2, these hold 400 c1, and these 8000 boxes. The layers are counted as
        // written: 3 clips of 20 and the root's one.
        QCOMPARE(loader.Usage.Instances, 1 + 20 + 400 + 8000);
        QCOMPARE(loader.Usage.Layers, 61);
    }

    void shippedMoviesKeepFarInside_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("Vivido's panel") << ":/panels/vivido/movie.json";
        QTest::newRow("Tangram's panel") << ":/panels/tangram/movie.json";
        QTest::newRow("banner") << QStringLiteral(BANNER_FILE);
    }

    void shippedMoviesKeepFarInside() {
        QFETCH(QString, path);
        TMovieLoader loader;
        QVERIFY2(loader.Load(path), qPrintable(loader.Error));
        // Multiplying a copy of the usage by four and asking Fault again tests all these limits at
        // once, and the fault text tells which one is too near.
        TMovieUsage fourfold = loader.Usage;
        // The counts go in two loops because the members differ in integer type, and a braced list
        // of pointers must have a single one.
        for (auto* n : {&fourfold.Symbols, &fourfold.Layers, &fourfold.Keys, &fourfold.Actions,
                        &fourfold.MostLayersPerTimeline, &fourfold.MostKeysPerTimeline})
            *n *= 4;
        for (auto* n : {&fourfold.TimelineWork, &fourfold.Instances, &fourfold.ExpandedKeys})
            *n *= 4;
        fourfold.RasterStages *= 4;
        qInfo("%s: %d symbols, %d layers, %d keys, %d actions, %lld instances unfolded, "
              "%.1f stage areas of artwork",
              qPrintable(path), loader.Usage.Symbols, loader.Usage.Layers, loader.Usage.Keys,
              loader.Usage.Actions, loader.Usage.Instances, loader.Usage.RasterStages);
        QVERIFY2(fourfold.Fault().isEmpty(), qPrintable(fourfold.Fault()));
        // The size of the document is taken from the file itself and checked apart from the usage.
        // QFileInfo reads it for resource paths as well.
        const QFileInfo info(path);
        QVERIFY(info.size() * 4 <= TMovieLimits::DocumentBytes);
    }
};

PLATFORM_TEST_MAIN(TestMovieLimits)
#include "tst_movielimits.moc"
