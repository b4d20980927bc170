/*
 * Feeds small texts to TPuzzleFile and checks which numbers, which raw text and which errors come
 * out. The reader holds its text as a list of lines and a position, LineNo; a read takes the line
 * at that position and moves on by one, whatever the line contains. Most checks are tables: a slot
 * ending in _data adds rows, and the slot of the same name without the ending runs once per row,
 * fetching the columns by name. The last tests build the reader from a named resource instead of
 * from bytes.
 */
#include "EPlatformError.h"
#include "Puzzle.h"
#include "TestMain.h"

using Ints = QList<int>;
using Lines = QList<QByteArray>;

// QtTest finds the tests through the private slots, so a table is used only while its name is
// exactly the test's name plus _data. The class is declared in a .cpp, which is why its moc output
// is included at the end.
class TstPuzzleFile : public QObject {
    Q_OBJECT
private slots:
    void readLine_data();
    void readLine();
    void splitLines_data();
    void splitLines();
    void everyReadConsumesOneLine();
    void readingPastTheEndFails_data();
    void readingPastTheEndFails();
    void readTextKeepsTheLineAsStored();
    void resourcesAreFoundWithoutRegardToCase_data();
    void resourcesAreFoundWithoutRegardToCase();
    void missingResourceIsNamed();
};

void TstPuzzleFile::readLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<Ints>("expected");
    QTest::newRow("blank-led pair") << QByteArray(" 0 -4") << 2 << Ints{0, -4};
    QTest::newRow("two-blank gap") << QByteArray("-6  0") << 2 << Ints{-6, 0};
    QTest::newRow("tab separated") << QByteArray("\t-6\t\t0\t") << 2 << Ints{-6, 0};
    // The literal is cut after each hex escape because an escape takes every hex digit that
    // follows: "\x017" would be a single character, not code 1 and the digit 7.
    QTest::newRow("control codes separate") << QByteArray("\x01"
                                                          "7\x1f"
                                                          "8\r")
                                            << 2 << Ints{7, 8};
    // Numbers missing from the line come out as 0. Numbers beyond those asked for are dropped, as
    // in the row with seven for four.
    QTest::newRow("one number for four") << QByteArray("5") << 4 << Ints{5, 0, 0, 0};
    QTest::newRow("empty line") << QByteArray() << 1 << Ints{0};
    QTest::newRow("blanks only") << QByteArray("    ") << 2 << Ints{0, 0};
    QTest::newRow("seven numbers for four") << QByteArray("1 2 3 4 5 6 7") << 4 << Ints{1, 2, 3, 4};
    QTest::newRow("six fields of five")
        << QByteArray("    1    1   15   18    1    0") << 6 << Ints{1, 1, 15, 18, 1, 0};
    QTest::newRow("letters") << QByteArray("abc 3") << 2 << Ints{0, 3};
    // A token converts whole or not at all: "12abc" gives 0, not 12. Overflow is treated the same
    // way, 0 instead of a wrapped or clamped value.
    QTest::newRow("digits then letters") << QByteArray("12abc") << 1 << Ints{0};
    QTest::newRow("above the 32-bit range") << QByteArray("2147483648") << 1 << Ints{0};
    QTest::newRow("top of the range") << QByteArray("2147483647") << 1 << Ints{2147483647};
    // The LL suffix fixes the type as 64-bit before the minus is applied, since 2147483648 alone
    // does not fit a 32-bit int; the result then fits exactly.
    QTest::newRow("bottom of the range")
        << QByteArray("-2147483648") << 1 << Ints{int(-2147483648LL)};
    QTest::newRow("below the range") << QByteArray("-2147483649") << 1 << Ints{0};
    QTest::newRow("negative") << QByteArray("-7") << 1 << Ints{-7};
    QTest::newRow("plus sign") << QByteArray("+7") << 1 << Ints{7};
    QTest::newRow("two signs") << QByteArray("--7") << 1 << Ints{0};
    // Three spellings of hex are accepted: $1F is 16 + 15 = 31, 0x10 is 16 and x0a is 10. A prefix
    // without digits gives 0.
    QTest::newRow("hex prefixes") << QByteArray("$1F 0x10 x0a") << 3 << Ints{31, 16, 10};
    QTest::newRow("bare prefix") << QByteArray("$ 0x") << 2 << Ints{0, 0};
    QTest::newRow("decimal point") << QByteArray("1.5") << 1 << Ints{0};
    QTest::newRow("quoted number") << QByteArray("\"42\" 3") << 2 << Ints{42, 3};
    QTest::newRow("quoted blanks are one token") << QByteArray("\"1 2\" 3") << 2 << Ints{0, 3};
    // Inside quotes a doubled quote stands for one quote character, so the first token is 4
    // followed by a quote, which is no number and gives 0. The 9 is still read as the second
    // token.
    QTest::newRow("doubled quote inside") << QByteArray("\"4\"\"\" 9") << 2 << Ints{0, 9};
    QTest::newRow("unclosed quote") << QByteArray("\"5 6") << 2 << Ints{0, 0};
}

void TstPuzzleFile::readLine() {
    QFETCH(QByteArray, line);
    QFETCH(int, count);
    QFETCH(Ints, expected);
    TPuzzleFile reader(line + "\n");
    // No row expects -99, so a slot still holding it was not written. This separates a value set
    // to 0 from one left alone.
    int32_t v[6] = {-99, -99, -99, -99, -99, -99};
    // The count picks the read method under test. There is no case for 5: such a row would read
    // nothing and fail on the -99 values.
    switch (count) {
    case 1:
        reader.ReadInt(v[0]);
        break;
    case 2:
        reader.ReadInt2(v[0], v[1]);
        break;
    // ReadInts takes an array and a count, so it gets an array one slot longer than the count; the
    // spare slot shows a write past the end.
    case 3: {
        int32_t four[4] = {};
        reader.ReadInts(four, 3);
        std::copy(four, four + 3, v);
        QCOMPARE(four[3], 0); // never written
        break;
    }
    case 4:
        reader.ReadInt4(v[0], v[1], v[2], v[3]);
        break;
    case 6:
        reader.ReadInt6(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
    QCOMPARE(Ints(v, v + count), expected);
    for (int i = count; i < 6; ++i)
        QCOMPARE(v[i], -99);
    // One line is used up even if it was empty, too short or too long for the read.
    QCOMPARE(reader.LineNo, 1);
}

void TstPuzzleFile::splitLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("expected");
    // A terminator ends a line and does not separate two. Empty text therefore has no lines, a
    // lone terminator makes one empty line, and a final terminator adds nothing after it.
    QTest::newRow("empty text") << QByteArray() << Lines{};
    QTest::newRow("no final terminator") << QByteArray("a\nb") << Lines{"a", "b"};
    QTest::newRow("final LF") << QByteArray("a\nb\n") << Lines{"a", "b"};
    QTest::newRow("final CR LF") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << Lines{"a", "b"};
    // CR LF counts as one end but LF CR as two: the LF ends "a", the CR ends an empty line, and
    // "b" follows.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << Lines{"a", "", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb\n\n") << Lines{"a", "", "", "b", ""};
    QTest::newRow("just a terminator") << QByteArray("\r\n") << Lines{""};
    // The length 9 is given because QByteArray would otherwise stop at the NUL itself and the
    // reader would never see it. The literal is cut after \0 so that the 4 is not taken as part of
    // an octal escape.
    QTest::newRow("NUL ends the text") << QByteArray("1 2\n3\0"
                                                     "4\n5",
                                                     9)
                                       << Lines{"1 2", "3"};
    // Five bytes: the NUL comes straight after CR LF, and no empty line is added for the nothing
    // between them.
    QTest::newRow("NUL after a terminator") << QByteArray("1\r\n\0"
                                                          "2",
                                                          5)
                                            << Lines{"1"};
    QTest::newRow("blanks kept") << QByteArray(" x \t\n") << Lines{" x \t"};
}

void TstPuzzleFile::splitLines() {
    QFETCH(QByteArray, text);
    QFETCH(Lines, expected);
    QCOMPARE(TPuzzleFile(text).Lines, expected);
}

void TstPuzzleFile::everyReadConsumesOneLine() {
    // Six lines for six calls. The 8 and 9 left over on the second line must not reach the next
    // read, which gets the empty third line.
    TPuzzleFile reader(QByteArray("100\n7 8 9\n\n1 2 3 4\n5\nlast"));
    int32_t a = -1, b = -1, c = -1, d = -1;
    reader.SkipLine();
    QCOMPARE(reader.LineNo, 1);
    reader.ReadInt(a); // a line of three numbers read as one
    QCOMPARE(a, 7);
    QCOMPARE(reader.LineNo, 2);
    reader.ReadInt2(a, b); // the empty line
    // The value was 7 before, so 0 shows that an empty line overwrites the variables.
    QCOMPARE(a, 0);
    QCOMPARE(b, 0);
    reader.SkipLine(); // passes over a line of numbers
    reader.ReadInt4(a, b, c, d);
    QCOMPARE((Ints{a, b, c, d}), (Ints{5, 0, 0, 0}));
    QCOMPARE(reader.ReadText(), QByteArray("last"));
    QCOMPARE(reader.LineNo, 6);
}

void TstPuzzleFile::readingPastTheEndFails_data() {
    QTest::addColumn<QString>("op");
    QTest::newRow("ReadInt") << "ReadInt";
    QTest::newRow("ReadInt6") << "ReadInt6";
    QTest::newRow("ReadText") << "ReadText";
}

// Skipping past the end is allowed and still counts: with two lines, one read and two skips bring
// LineNo to 3. Only a read there raises the error, and its message carries that position.
void TstPuzzleFile::readingPastTheEndFails() {
    QFETCH(QString, op);
    TPuzzleFile reader(QByteArray("1\n2\n"));
    int32_t v = 0;
    reader.ReadInt(v);
    reader.SkipLine();
    reader.SkipLine(); // beyond the end: still fine
    QCOMPARE(reader.LineNo, 3);
    try {
        if (op == "ReadInt") reader.ReadInt(v);
        // One variable serves for all six results because the call is expected to throw before
        // they matter.
        if (op == "ReadInt6") reader.ReadInt6(v, v, v, v, v, v);
        if (op == "ReadText") reader.ReadText();
        // The message is compared only in the catch, so without this line a read that returned
        // normally would pass.
        QFAIL("no error raised");
    } catch (const EPlatformError& e) {
        QCOMPARE(e.Message, QStringLiteral("List index out of bounds (3)"));
    }
}

// Only the CR LF is taken off. The blanks in front and the blank and tab behind belong to the
// text.
void TstPuzzleFile::readTextKeepsTheLineAsStored() {
    TPuzzleFile reader(QByteArray("100\r\n  tangram_pcs \t\r\n"));
    reader.SkipLine();
    QCOMPARE(reader.ReadText(), QByteArray("  tangram_pcs \t"));
}

void TstPuzzleFile::resourcesAreFoundWithoutRegardToCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("as the figures text names it") << "tangram_pcs"
                                                  << "PCS";
    QTest::newRow("upper case") << "TANGRAM_PCS"
                                << "PCS";
    QTest::newRow("mixed case, lower type") << "Tangram_Pcs"
                                            << "pcs";
}

void TstPuzzleFile::resourcesAreFoundWithoutRegardToCase() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    TPuzzleFile reader(name, type);
    QCOMPARE(reader.LineNo, 0);
    // The first line of the resource, which shows that the lookup found content and not just an
    // empty match.
    QCOMPARE(reader.ReadText(), QByteArray("100"));
}

// The name exists with type PCS, as the test above shows, so the lookup must match the type too.
// The message gives the name alone.
void TstPuzzleFile::missingResourceIsNamed() {
    try {
        TPuzzleFile reader(QStringLiteral("tangram_pcs"), QStringLiteral("TAN"));
        QFAIL("no error raised");
    } catch (const EPlatformError& e) {
        QCOMPARE(e.Message, QStringLiteral("Resource tangram_pcs not found"));
    }
}

PLATFORM_TEST_MAIN(TstPuzzleFile)
#include "tst_puzzlefile.moc"
