/*
 * Writes figure rows as fixed-width text and reads them back strictly. Write builds the head lines
 * and calls Row for each piece; Read splits the text, checks the head and the line count, and
 * passes each piece line to ReadRow. Reading goes on after most problems, so one pass can report
 * several.
 */
#include "TFigureText.h"

#include <QList>

QByteArray TFigureText::Row(const TFigPiece& Piece) {
    // Used and ColourIndex are 1 in every row the program ships.
    return QString::asprintf("%5d%5d%5d%5d%5d%5d", Piece.Used ? 1 : 0, 1, Piece.X, Piece.Y,
                             Piece.Rotation, Piece.Flip)
        .toLatin1();
}

QByteArray TFigureText::Write(const std::vector<TFigureRows>& Figures) {
    QByteArray out = "100\ntangram_pcs\n" + QByteArray::number(qsizetype(Figures.size())) + "\n";
    for (const TFigureRows& f : Figures) {
        out += "\n";
        for (const TFigPiece& p : f)
            out += Row(p) + "\n";
    }
    return out;
}

namespace {

bool ReadRow(const QByteArray& Line, TFigPiece& Piece) {
    if (Line.size() != TFigureText::RowWidth) return false;
    int v[6];
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        v[k] = Line.mid(5 * k, 5).trimmed().toInt(&ok);
        // Printing the number again rejects fields that parse but are laid out differently: "
        // 007" reads as 7, which prints as "    7".
        if (!ok || Line.mid(5 * k, 5) != QString::asprintf("%5d", v[k]).toLatin1()) return false;
    }
    Piece = {v[0] > 0, v[2], v[3], v[4], v[5], 0};
    return v[0] == 1 && v[1] == 1;
}

} // namespace

std::vector<TFigureRows> TFigureText::Read(const QByteArray& Text, int PieceCount,
                                           QStringList& Problems) {
    std::vector<TFigureRows> figures;
    if (Text.contains('\r')) Problems << "the text holds CR characters; lines end with LF alone";
    if (!Text.endsWith('\n')) Problems << "the last line has no line end";
    QList<QByteArray> lines = Text.split('\n');
    // A final LF leaves one empty element after the split. Only that one is dropped, so a further
    // blank line at the end still upsets the line count.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    auto problem = [&](int n, const QString& what) {
        Problems << QStringLiteral("line %1: %2").arg(n + 1).arg(what);
    };
    if (lines.size() < 3) {
        Problems << "fewer than three head lines";
        return figures;
    }
    if (lines[0] != "100") problem(0, "the first line is not \"100\"");
    if (lines[1] != "tangram_pcs") problem(1, "the second line is not \"tangram_pcs\"");
    bool ok = false;
    const int count = lines[2].toInt(&ok);
    if (!ok || lines[2] != QByteArray::number(count)) problem(2, "the count is not a number");
    // Each figure takes a separator and its rows: 130 figures of 7 pieces need 3 + 130 * 8 = 1043
    // lines.
    const qsizetype expected = 3 + qsizetype(count) * (PieceCount + 1);
    if (lines.size() != expected)
        Problems
            << QStringLiteral("%1 lines, the count asks for %2").arg(lines.size()).arg(expected);
    for (int f = 0; f < count; ++f) {
        const int first = 3 + f * (PieceCount + 1);
        // first + PieceCount is the index of the figure's last row. A figure cut short is left out
        // whole; the line count above has already reported it.
        if (first + PieceCount >= lines.size()) break;
        if (!lines[first].isEmpty()) problem(first, "the separator line is not empty");
        TFigureRows rows(PieceCount);
        for (int i = 0; i < PieceCount; ++i)
            if (!ReadRow(lines[first + 1 + i], rows[i]))
                problem(first + 1 + i, "not six numbers in fields of five, Used 1 and colour 1");
        figures.push_back(rows);
    }
    return figures;
}
