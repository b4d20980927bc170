/*
 * Checks the shipped pieces resource against one table, first as raw text and then as the board
 * has read it. Shipped feeds both checks: the first rebuilds the text from it byte for byte, the
 * second compares origins and corners piece by piece. A changed piece therefore needs a change in
 * the resource and in this table.
 */
#include "BoardRig.h"
#include "TResourceStream.h"
#include "TestMain.h"

// The shipped pieces text, checked against the form the board relies on.
class TstPieces : public QObject {
    Q_OBJECT
private slots:
    void textIsLaidOutAsShipped();
    void boardReadsThePieceTable_data();
    void boardReadsThePieceTable();
};

namespace {

// X and Y are the pivot's place in the tray in grid units; the corners are relative to that pivot.
struct TShippedPiece {
    int X, Y;
    QList<TPoint> Corners;
};

// The order is the piece index used by the board, and the row names below follow it too.
const QList<TShippedPiece> Shipped = {
    {9, 1, {{-6, 0}, {6, 0}, {0, 6}}},
    {3, 8, {{0, -4}, {4, 0}, {0, 4}}},
    {15, 8, {{0, -4}, {-4, 0}, {0, 4}}},
    {9, 16, {{-8, 0}, {0, -8}, {8, 0}}},
    {9, 17, {{-8, 0}, {0, 8}, {8, 0}}},
    {5, 26, {{-3, -6}, {3, 0}, {3, 6}, {-3, 0}}},
    {13, 29, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}},
};

} // namespace

void TstPieces::textIsLaidOutAsShipped() {
    QByteArray want = "100\n7\n";
    for (const TShippedPiece& p : Shipped) {
        // The first piece gives an empty line, then "9 1 0 0", then "3" and its three corner
        // lines.
        want +=
            QStringLiteral("\n%1 %2 0 0\n%3\n").arg(p.X).arg(p.Y).arg(p.Corners.size()).toLatin1();
        for (const TPoint& c : p.Corners)
            want += QString::asprintf("%2d %2d\n", c.X, c.Y).toLatin1();
    }
    // The seven newlines at the end are part of the text, and the comparison is exact.
    want += QByteArray(7, '\n');
    QCOMPARE(TResourceStream("TANGRAM_PCS", "PCS").Data(), want);
}

void TstPieces::boardReadsThePieceTable_data() {
    QTest::addColumn<int>("index");
    const char* names[] = {"medium triangle",
                           "small triangle, right angle right",
                           "small triangle, right angle left",
                           "large triangle, right angle up",
                           "large triangle, right angle down",
                           "parallelogram",
                           "square"};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%d %s", i, names[i]) << i;
}

void TstPieces::boardReadsThePieceTable() {
    QFETCH(int, index);
    TBoardRig rig; // its figures name "tangram_pcs", the shipped pieces
    QCOMPARE(rig.Board->PieceCount, 7);
    const TPiece& p = rig.Piece(index);
    const TShippedPiece& e = Shipped[index];
    // The tray starts 344 pixels from the left and a unit is 8 pixels: piece 0 at (9, 1) has its
    // origin at (416, 8).
    QCOMPARE(p.Origin, (TPoint{344 + e.X * 8, e.Y * 8}));
    QCOMPARE(p.Pivot, TPoint());
    QCOMPARE(p.PointCount, int(e.Corners.size()));
    for (int i = 0; i < p.PointCount; ++i) {
        QCOMPARE(p.Points[i], e.Corners[i]);
        QCOMPARE(p.ScreenPoints[i],
                 (TPoint{p.Origin.X + e.Corners[i].X * 8, p.Origin.Y + e.Corners[i].Y * 8}));
    }
    QVERIFY(p.Movable);
}

PLATFORM_TEST_MAIN(TstPieces)
#include "tst_pieces.moc"
