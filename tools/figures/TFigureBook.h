#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The editable figure book: for each figure its name, group and family, and
// each of the seven pieces placed by its corners. Corners are written in
// lattice steps of the family (4 grid units for D, 6 for S) and may be halves.
struct TBookPiece {
    bool Given = false;
    std::vector<std::pair<double, double>> Corners;
    // An exact turn and flip for the row, kept where the corners alone would
    // give another row of the same position.
    bool Forced = false;
    int Turn = 0;
    int Flip = 0;
    int Line = 0;
};

struct TBookFigure {
    // The English name is the maintainers'; the Turkish one is what the child sees.
    QString Name;
    QString TurkishName;
    QString Group;
    QChar Family;
    bool HasAt = false;
    int AtX = 0;
    int AtY = 0;
    int Line = 0;
    std::array<TBookPiece, 7> Pieces;

    int Unit() const { return Family == 'S' ? 6 : 4; }
};

class TFigureBook {
public:
    // Piece names in the order of the pieces resource.
    static const QStringList PieceNames;
    // The groups in book order; figures must appear group by group.
    static const QStringList Groups;

    // The letters and digits, the book's last group, are kept in a file of
    // their own beside the main book.
    static constexpr const char* LettersFile = "letters.book";

    // Raises EPlatformError "<file> line N: ..." on anything it cannot read.
    static std::vector<TBookFigure> Read(const QString& Path);
    // The whole book: the file at Path, then letters.book beside it when that
    // exists. Groups must stay in book order across the two.
    static std::vector<TBookFigure> ReadWithLetters(const QString& Path);
    static std::vector<TBookFigure> Parse(const QString& Text, const QString& Source);

private:
    static void ParseLine(const QStringList& Words, int Line, std::vector<TBookFigure>& Figures,
                          const QString& Source);
    static void ParsePiece(const QStringList& Words, int Line, TBookFigure& Figure,
                           const QString& Source);
    static void Finish(const TBookFigure& Figure, const QString& Source);
};
