/*
 * Checks the parser for figure names and the record of earned stars. Names come from a text with
 * one line per figure, a group key, a tab and a name, and are accepted only as a complete set.
 * Stars are 16-character keys kept in memory and in a small text file that Add writes. The star
 * tests work in a temporary folder and usually load the file through a second TStarRecord, so that
 * what they compare comes from disk and not from the first object's memory.
 */
#include "TFigureNames.h"
#include "TStarRecord.h"
#include "TTangram.h"
#include "TestMain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

// What the program keeps beside the figures: their names and the stars.
class TstRecords : public QObject {
    Q_OBJECT
private slots:
    void namesParse_data();
    void namesParse();
    void shippedNames();
    void groupTitles();
    void starsWrittenAndReadBack();
    void starsIgnoreWhatIsNotTheirs_data();
    void starsIgnoreWhatIsNotTheirs();
    void starsUnwritable();
    void figureKeyFollowsTheRows();
};

namespace {

// Makes n valid lines, the first two in shapes and the rest in animals. Names(3) gives "0 Şekil"
// and "1 Şekil" as shapes and "2 Şekil" as an animal.
QByteArray Names(int n) {
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += (i < 2 ? "shapes\t" : "animals\t") + QByteArray::number(i) + " Şekil\n";
    return text;
}

// Replaces whatever the file held. The QFile closes when the function returns, so the bytes are
// written out before a test loads them.
void Write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

void TstRecords::namesParse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error"); // empty: parsed
    QTest::newRow("three") << Names(3) << 3 << "";
    // Cuts only the last newline; the third line must still count.
    QTest::newRow("no final newline") << Names(3).chopped(1) << 3 << "";
    QTest::newRow("CR LF") << QByteArray(Names(3)).replace("\n", "\r\n") << 3 << "";
    QTest::newRow("Turkish letters") << QByteArray("letters\tİ harfi ğ ş\n") << 1 << "";
    QTest::newRow("one line short") << Names(2) << 3 << "2 lines for 3 figures";
    QTest::newRow("one line over") << Names(4) << 3 << "4 lines for 3 figures";
    // Empty text counts as 0 lines, not as one empty line, so the count check is what refuses it.
    QTest::newRow("empty") << QByteArray() << 1 << "0 lines for 1 figures";
    // Errors about a single line number it from 1.
    QTest::newRow("unknown group")
        << QByteArray("plants\tGül\n") << 1 << "line 1: unknown group \"plants\"";
    QTest::newRow("no tab") << QByteArray("shapes Kare\n") << 1
                            << "line 1: not a group, one tab and a name";
    QTest::newRow("two tabs") << QByteArray("shapes\tKare\tx\n") << 1
                              << "line 1: not a group, one tab and a name";
    // A name made only of blanks is treated as missing.
    QTest::newRow("no name") << QByteArray("shapes\t  \n") << 1 << "line 1: no name";
    // The byte 0xff cannot occur in UTF-8. The message names no line, unlike the other errors
    // about content.
    QTest::newRow("not UTF-8") << QByteArray("shapes\tKare \xff\n") << 1 << "not UTF-8";
}

void TstRecords::namesParse() {
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QString, error);
    std::vector<TFigureName> names;
    QString why;
    // The result and the message must agree: true with an empty message, or false with the exact
    // text of the row.
    QCOMPARE(TFigureNames::Parse(text, count, names, why), error.isEmpty());
    QCOMPARE(why, error);
    // A refused text leaves no names behind, not even the valid lines before the bad one.
    QCOMPARE(int(names.size()), error.isEmpty() ? count : 0);
    // Names(3) changes group between index 1 and index 2, so these two entries show that each line
    // keeps its own group.
    if (QTest::currentDataTag() == QByteArray("three")) {
        QCOMPARE(names[1].Group, TFigureGroup::Shapes);
        QCOMPARE(names[2].Group, TFigureGroup::Animals);
        QCOMPARE(names[2].Name, QStringLiteral("2 Şekil"));
    }
}

// The shipped names: one per figure, none empty, none twice in one group,
// groups in the book's order.
void TstRecords::shippedNames() {
    const std::vector<TFigureName> names = TFigureNames::Load(130);
    QCOMPARE(int(names.size()), 130);
    // One set per group, as the same name may appear in two different groups.
    QSet<QString> seen[TFigureNames::GroupCount];
    int group = 0;
    for (const TFigureName& n : names) {
        QVERIFY(!n.Name.isEmpty());
        // The enum's order is the book's order, so the group number may stay or rise from one
        // figure to the next but not fall.
        QVERIFY2(int(n.Group) >= group, qPrintable(n.Name));
        group = int(n.Group);
        QVERIFY2(!seen[group].contains(n.Name), qPrintable(n.Name));
        seen[group].insert(n.Name);
    }
}

// Titles are the Turkish text for display, while keys are plain English words like those that
// start the lines of the names text.
void TstRecords::groupTitles() {
    QCOMPARE(TFigureNames::GroupTitle(TFigureGroup::Shapes), QStringLiteral("Şekiller"));
    QCOMPARE(TFigureNames::GroupTitle(TFigureGroup::People), QStringLiteral("İnsanlar"));
    QCOMPARE(TFigureNames::GroupTitle(TFigureGroup::Letters),
             QStringLiteral("Harfler ve rakamlar"));
    QCOMPARE(QByteArray(TFigureNames::GroupKey(TFigureGroup::Things)), QByteArray("things"));
}

void TstRecords::starsWrittenAndReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath("state/tangram/stars"); // folders made on the first star
    TStarRecord stars(path);
    // Neither the file nor its two folders exist yet; loading then gives an empty record, not an
    // error.
    stars.Load();
    QCOMPARE(stars.Count(), 0);
    QVERIFY(stars.Add("0123456789abcdef"));
    QVERIFY(stars.Add("fedcba9876543210"));
    // Adding a key already held still returns true, and the count below shows it is stored once.
    QVERIFY(stars.Add("0123456789abcdef")); // twice is once
    TStarRecord again(path);
    again.Load();
    QCOMPARE(again.Count(), 2);
    QVERIFY(again.Has("fedcba9876543210"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The exact format: a header line with the version, then one key per line. The two keys were
    // added in ascending order, so this does not tell insertion order from sorted order.
    QCOMPARE(f.readAll(), QByteArray("tangram-stars 1\n0123456789abcdef\nfedcba9876543210\n"));
}

void TstRecords::starsIgnoreWhatIsNotTheirs_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("foreign") << QByteArray("[General]\nstars=3\n");
    QTest::newRow("another version") << QByteArray("tangram-stars 2\n0123456789abcdef\n");
    // The first key is well formed, yet the count must be 0: one bad line discards the whole file.
    QTest::newRow("a bad key") << QByteArray("tangram-stars 1\n0123456789abcdef\nxyz\n");
    QTest::newRow("upper case key") << QByteArray("tangram-stars 1\n0123456789ABCDEF\n");
    // The length is given because of the NUL: 16 bytes of header line and 3 binary ones make 19.
    QTest::newRow("binary") << QByteArray("tangram-stars 1\n\0\x01\x02", 19);
    // 70016 bytes in all, with a valid header in front.
    QTest::newRow("too large") << QByteArray("tangram-stars 1\n") + QByteArray(70000, 'a');
}

// Ignored as if absent, and replaced whole on the next star.
void TstRecords::starsIgnoreWhatIsNotTheirs() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("stars");
    Write(path, content);
    TStarRecord stars(path);
    stars.Load();
    QCOMPARE(stars.Count(), 0);
    QVERIFY(stars.Add("00000000000000aa"));
    // Appending instead of replacing would show here: in the row with a bad key, "xyz" would still
    // be in the file and this load would again give 0.
    TStarRecord again(path);
    again.Load();
    QCOMPARE(again.Count(), 1);
    QVERIFY(again.Has("00000000000000aa"));
}

// A place that cannot be written keeps the stars for the run, and the file
// that was there as it was.
void TstRecords::starsUnwritable() {
    QTemporaryDir dir;
    const QString path = dir.filePath("stars");
    Write(path, "tangram-stars 1\n0123456789abcdef\n");
    // Below a file no folder can be made; in place of a file, a folder.
    for (const QString& place : {path + "/tangram/stars", dir.path()}) {
        TStarRecord stars(place);
        stars.Load();
        // The result of Add tells whether the star was saved, not whether it is held; Has is true
        // in both cases.
        QVERIFY(!stars.Add("00000000000000aa"));
        QVERIFY(stars.Has("00000000000000aa"));
    }
    // The folder loses its write permission while the file's own rights stay as they were, and Add
    // is still expected to fail.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // A superuser can write in spite of the permissions, so Add could succeed there; the block
    // runs only where the folder really is closed.
    if (!QFileInfo(dir.path()).isWritable()) { // rights that heed permissions
        TStarRecord stars(path);
        stars.Load();
        QVERIFY(!stars.Add("00000000000000aa"));
        QVERIFY(stars.Has("00000000000000aa"));
        // Loading needs only read access, so the earlier star is held beside the new unsaved one.
        QVERIFY(stars.Has("0123456789abcdef"));
    }
    // Write permission must come back before the test ends, or QTemporaryDir could not delete the
    // file inside the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TStarRecord again(path);
    again.Load();
    // Still the one original key: had any Add above reached this file, there would be two.
    QCOMPARE(again.Count(), 1);
}

void TstRecords::figureKeyFollowsTheRows() {
    TFigpieces a, b;
    a.Items = {{true, 15, 18, 1, 0, 0}, {false, 0, 0, 0, 0, 0}};
    b = a;
    QCOMPARE(TStarRecord::FigureKey(a), TStarRecord::FigureKey(b));
    // The same length as the keys in the star file.
    QCOMPARE(TStarRecord::FigureKey(a).size(), 16);
    // A figure whose row changes gets another key, so a star earned for the old layout does not
    // count for the new one.
    b.Items[0].Y = 19;
    QVERIFY(TStarRecord::FigureKey(a) != TStarRecord::FigureKey(b));
    // Copied afresh to undo the change of Y, so that colour is the only difference in the last
    // comparison.
    b = a;
    b.Items[0].Color = 0x123456; // colour is not the figure
    QCOMPARE(TStarRecord::FigureKey(a), TStarRecord::FigureKey(b));
}

PLATFORM_TEST_MAIN(TstRecords)
#include "tst_records.moc"
