#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

// A puzzle text resource handed out line by line. Every read consumes exactly
// one line, whether or not the line held what was asked for; nothing moves
// the cursor back and nothing looks ahead.
class TPuzzleFile {
public:
    // Raises "Resource <name> not found" when the program holds no resource of
    // that name and type (both compared without regard to case).
    TPuzzleFile(const QString& Name, const QString& Type);
    // A reader over a text already in memory, split the same way.
    explicit TPuzzleFile(const QByteArray& Text);

    // The lines of the text, as single-byte strings without their terminators.
    QList<QByteArray> Lines;
    // The tokens of the line read last.
    QList<QByteArray> Words;
    // Index of the next line to be read.
    int32_t LineNo = 0;

    int32_t Count() const { return static_cast<int32_t>(Lines.size()); }
    // Raises "List index out of bounds (<index>)" beyond the last line.
    const QByteArray& Strings(int32_t Index) const;

    // Stores the first Count converted tokens of the line into Values; values
    // the line does not supply keep what they held.
    void ReadInts(int32_t* Values, int Count);
    // Passes over a line without looking at it; the line need not exist.
    void SkipLine() { ++LineNo; }
    QByteArray ReadText();
    void ReadInt(int32_t& A);
    void ReadInt2(int32_t& A, int32_t& B);
    void ReadInt4(int32_t& A, int32_t& B, int32_t& C, int32_t& D);
    void ReadInt6(int32_t& A, int32_t& B, int32_t& C, int32_t& D, int32_t& E, int32_t& F);

    // Lines end at CR, LF or CR LF; a NUL ends the text; a final terminator
    // gives no extra line; empty lines are kept.
    static QList<QByteArray> SplitLines(const QByteArray& Text);
    // Every code from 1 to 32 separates; a token opening with a double quote
    // runs to its closing quote, two quotes inside standing for one.
    static QList<QByteArray> SplitWords(const QByteArray& Line);
};
