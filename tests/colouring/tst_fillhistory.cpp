#include "AsciiPicture.h"
#include "FloodFill.h"
#include "TCanvas.h"
#include "TFillHistory.h"
#include "TestMain.h"

#include <QObject>
#include <QtTest>

namespace {

struct TPress {
    QPoint At;
    char Brush;
};

TColor Ink(char symbol) {
    for (const ascii::TInk& ink : ascii::Inks)
        if (ink.Symbol == symbol) return FromQColor(QColor::fromRgb(ink.Rgb));
    return CLR_INVALID;
}

// A press as the book makes it: black never starts a fill, a fill is recorded.
void Press(QImage& bitmap, TFillHistory& history, const TPress& press) {
    TCanvas canvas(&bitmap);
    canvas.Brush.Color = Ink(press.Brush);
    const TColor c = GetPixel(canvas, press.At.x(), press.At.y());
    if (c == 0) return;
    TFillSpans spans;
    if (ExtFloodFill(canvas, press.At.x(), press.At.y(), c, FLOODFILLSURFACE, &spans))
        history.Record(bitmap.size(), c, std::move(spans));
}

// A page of two rooms, a grey edge and a corridor.
const QStringList Rooms{"##########", "#....#...#", "#.dd.#.l.#", "#....#...#",
                        "######.###", "#........#", "##########"};

} // namespace

Q_DECLARE_METATYPE(QList<TPress>)

class TestFillHistory : public QObject {
    Q_OBJECT

private slots:
    void undoesEachFill_data();
    void undoesEachFill();
    void nothingToUndoAtPageStart();
    void keepsTheNewestSteps();
    void refusesAnotherBitmap();
};

void TestFillHistory::undoesEachFill_data() {
    QTest::addColumn<QList<TPress>>("presses");
    QTest::addColumn<int>("steps");
    QTest::newRow("a series of regions")
        << QList<TPress>{{{1, 1}, 'r'}, {{6, 1}, 'b'}, {{2, 5}, 'y'}, {{2, 2}, 'g'}} << 4;
    QTest::newRow("one region in several colours")
        << QList<TPress>{{{1, 1}, 'r'}, {{1, 1}, 'b'}, {{3, 3}, 'y'}, {{1, 1}, '.'}} << 4;
    QTest::newRow("a grey edge run, then around it")
        << QList<TPress>{{{7, 2}, 'r'}, {{6, 1}, 'b'}, {{7, 2}, 'y'}} << 3;
    QTest::newRow("outlines and the same colour again are no steps")
        << QList<TPress>{{{0, 0}, 'r'}, {{1, 1}, 'r'}, {{1, 1}, 'r'}, {{5, 2}, 'b'}} << 1;
    QTest::newRow("two rooms joined through the corridor")
        << QList<TPress>{{{6, 3}, 'r'}, {{1, 5}, 'g'}} << 2;
}

// Every undo gives back, pixel for pixel, the page as it was before that fill.
void TestFillHistory::undoesEachFill() {
    QFETCH(QList<TPress>, presses);
    QFETCH(int, steps);
    QImage bitmap = ascii::Picture(Rooms);
    TFillHistory history;
    QList<QImage> before;
    for (const TPress& p : presses) {
        const QImage copy = bitmap.copy();
        const int count = history.Count();
        Press(bitmap, history, p);
        if (history.Count() > count) before << copy;
    }
    QCOMPARE(history.Count(), steps);
    while (!before.isEmpty()) {
        QVERIFY(history.Undo(bitmap));
        QCOMPARE(ascii::Rows(bitmap), ascii::Rows(before.takeLast()));
    }
    QCOMPARE(ascii::Rows(bitmap), Rooms);
    QVERIFY(!history.Undo(bitmap));
    QCOMPARE(history.Bytes(), 0);
}

void TestFillHistory::nothingToUndoAtPageStart() {
    QImage bitmap = ascii::Picture(Rooms);
    TFillHistory history;
    QVERIFY(!history.Undo(bitmap));
    Press(bitmap, history, {{1, 1}, 'r'});
    history.Clear(); // a page change
    const QStringList coloured = ascii::Rows(bitmap);
    QVERIFY(!history.Undo(bitmap));
    QCOMPARE(ascii::Rows(bitmap), coloured);
}

// Alternating two colours on one large region: the oldest steps go, the
// newest Depth stay, each undoing to the colour before it.
void TestFillHistory::keepsTheNewestSteps() {
    QImage bitmap(1600, 1200, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    TFillHistory history;
    const int fills = TFillHistory::Depth + 20;
    for (int i = 0; i < fills; ++i)
        Press(bitmap, history, {{800, 600}, i % 2 ? 'b' : 'r'});
    QCOMPARE(history.Count(), TFillHistory::Depth);
    // all of them together cost less than one copy of the page
    QVERIFY(history.Bytes() < bitmap.sizeInBytes());
    int undone = 0;
    while (history.Undo(bitmap))
        ++undone;
    QCOMPARE(undone, TFillHistory::Depth);
    // after the 20th fill (index 19, blue) the region was blue
    QCOMPARE(bitmap.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(bitmap.pixel(1599, 1199) & 0xFFFFFF, 0x0000FFu);
}

void TestFillHistory::refusesAnotherBitmap() {
    QImage bitmap = ascii::Picture(Rooms);
    TFillHistory history;
    Press(bitmap, history, {{2, 5}, 'r'});
    QImage smaller = ascii::Picture({"...", "..."});
    QVERIFY(!history.Undo(smaller));
    QCOMPARE(ascii::Rows(smaller), (QStringList{"...", "..."}));
    // made anew at a larger size: the runs would fit, but they are not its own
    QImage larger = ascii::Picture(Rooms + Rooms);
    QVERIFY(!history.Undo(larger));
    QCOMPARE(ascii::Rows(larger), Rooms + Rooms);
    QCOMPARE(history.Count(), 1);
    QVERIFY(history.Undo(bitmap));
}

PLATFORM_TEST_MAIN(TestFillHistory)
#include "tst_fillhistory.moc"
