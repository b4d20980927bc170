#pragma once

#include "TFigureCompiler.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

// The figures text in the one form the program ships: "100", the pieces
// resource's name, the count, then per figure an empty line and one row per
// piece, six numbers right-aligned in fields of five characters; lines end
// with LF.
class TFigureText {
public:
    static constexpr int RowWidth = 30;

    static QByteArray Write(const std::vector<TFigureRows>& Figures);

    // The rows of a text in that form; every departure from it is added to
    // Problems (with its line number) and the figures read so far are kept.
    static std::vector<TFigureRows> Read(const QByteArray& Text, int PieceCount,
                                         QStringList& Problems);

    static QByteArray Row(const TFigPiece& Piece);
};
