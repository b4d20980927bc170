/*
 * Turns the text of a figure book into TBookFigure records and throws EPlatformError at the first
 * error. Parse strips comments and hands each remaining line to ParseLine, where a figure line
 * opens a record and later lines fill the newest one. Once the text is used up, Finish checks that
 * each record is complete, and then the group order is checked. Read and ReadWithLetters do this
 * for files.
 */
#include "TFigureBook.h"

#include "EPlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// A name's index here is also its slot in TBookFigure::Pieces, so reordering the list moves the
// pieces.
const QStringList TFigureBook::PieceNames = {"medium", "small1",        "small2", "large1",
                                             "large2", "parallelogram", "square"};
const QStringList TFigureBook::Groups = {"shapes", "animals", "people", "things", "letters"};

namespace {

[[noreturn]] void Fail(const QString& Source, int Line, const QString& What) {
    throw EPlatformError(QStringLiteral("%1 line %2: %3").arg(Source).arg(Line).arg(What));
}

int ToInt(const QString& Word, const QString& Source, int Line) {
    bool ok = false;
    const int v = Word.toInt(&ok);
    if (!ok) Fail(Source, Line, QStringLiteral("\"%1\" is not a whole number").arg(Word));
    return v;
}

} // namespace

std::vector<TBookFigure> TFigureBook::Read(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlatformError(QStringLiteral("Cannot read %1").arg(Path));
    return Parse(QString::fromUtf8(file.readAll()), Path);
}

std::vector<TBookFigure> TFigureBook::ReadWithLetters(const QString& Path) {
    std::vector<TBookFigure> book = Read(Path);
    const QString letters = QFileInfo(Path).dir().filePath(LettersFile);
    // With letters.book itself as Path, its figures would otherwise be read and appended twice.
    if (QFileInfo(letters) == QFileInfo(Path) || !QFileInfo::exists(letters)) return book;
    std::vector<TBookFigure> more = Read(letters);
    // Read has already checked the order inside each file, so only the seam is left to test. If
    // the main book ends in things (3), a letters figure in animals (1) fails while things or
    // letters passes. An empty main book gives 0, which admits any group.
    const int last = book.empty() ? 0 : int(Groups.indexOf(book.back().Group));
    for (const TBookFigure& f : more)
        if (Groups.indexOf(f.Group) < last)
            Fail(letters, f.Line,
                 QStringLiteral("group %1 comes before the main book's last group").arg(f.Group));
    book.insert(book.end(), more.begin(), more.end());
    return book;
}

std::vector<TBookFigure> TFigureBook::Parse(const QString& Text, const QString& Source) {
    std::vector<TBookFigure> figures;
    const QStringList lines = Text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        const int hash = line.indexOf('#');
        // A # cuts the line wherever it stands, so names cannot contain one.
        if (hash >= 0) line.truncate(hash);
        const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) ParseLine(words, n + 1, figures, Source);
    }
    // Must wait for the last line, since a figure has no end marker and its lines may come in any
    // order.
    for (const TBookFigure& f : figures)
        Finish(f, Source);
    // Groups may be skipped but not returned to: shapes (0), things (3), animals (1) fails at the
    // third. Finish has ruled out empty groups, for which indexOf would give -1.
    int group = 0;
    for (const TBookFigure& f : figures) {
        const int g = Groups.indexOf(f.Group);
        if (g < group)
            Fail(Source, f.Line, QStringLiteral("group %1 out of book order").arg(f.Group));
        group = g;
    }
    return figures;
}

void TFigureBook::ParseLine(const QStringList& Words, int Line, std::vector<TBookFigure>& Figures,
                            const QString& Source) {
    const QString& key = Words[0];
    if (key == "figure") {
        if (Words.size() < 2) Fail(Source, Line, "a figure needs a name");
        TBookFigure f;
        f.Name = Words.mid(1).join(' ');
        f.Line = Line;
        Figures.push_back(f);
        return;
    }
    if (Figures.empty())
        Fail(Source, Line, QStringLiteral("\"%1\" before the first figure").arg(key));
    TBookFigure& f = Figures.back();
    if (key == "tr") {
        if (Words.size() < 2) Fail(Source, Line, "tr needs the Turkish name");
        // A second tr is an error, whereas a later group, family or at line replaces the earlier
        // value.
        if (!f.TurkishName.isEmpty()) Fail(Source, Line, f.Name + " has two Turkish names");
        f.TurkishName = Words.mid(1).join(' ');
    } else if (key == "group") {
        if (Words.size() != 2 || !Groups.contains(Words[1]))
            Fail(Source, Line, QStringLiteral("group must be one of %1").arg(Groups.join(", ")));
        f.Group = Words[1];
    } else if (key == "family") {
        if (Words.size() != 2 || (Words[1] != "D" && Words[1] != "S"))
            Fail(Source, Line, "family must be D or S");
        f.Family = Words[1][0];
    } else if (key == "at") {
        if (Words.size() != 3) Fail(Source, Line, "at needs X and Y");
        f.HasAt = true;
        f.AtX = ToInt(Words[1], Source, Line);
        f.AtY = ToInt(Words[2], Source, Line);
    } else if (PieceNames.contains(key)) {
        ParsePiece(Words, Line, f, Source);
    } else {
        Fail(Source, Line, QStringLiteral("unknown word \"%1\"").arg(key));
    }
}

void TFigureBook::ParsePiece(const QStringList& Words, int Line, TBookFigure& Figure,
                             const QString& Source) {
    TBookPiece& p = Figure.Pieces[PieceNames.indexOf(Words[0])];
    if (p.Given) Fail(Source, Line, QStringLiteral("%1 placed twice").arg(Words[0]));
    p.Given = true;
    p.Line = Line;
    // Accepts whole or half steps only, so 3,-1.5 matches and 3,1.25 does not.
    static const QRegularExpression corner(R"(^(-?\d+(?:\.5)?),(-?\d+(?:\.5)?)$)");
    int k = 1;
    // Stops at the first word that is not a corner and leaves k there. For "medium 0,0 2,0 0,2
    // turn 3 flip 1" k ends at 4 with four words left, the length the turn and flip tail must
    // have.
    for (; k < Words.size(); ++k) {
        const QRegularExpressionMatch m = corner.match(Words[k]);
        if (!m.hasMatch()) break;
        p.Corners.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    if (p.Corners.size() < 3 || p.Corners.size() > 4)
        Fail(Source, Line, QStringLiteral("%1 needs 3 or 4 corners written x,y").arg(Words[0]));
    if (k == Words.size()) return;
    if (Words.size() - k != 4 || Words[k] != "turn" || Words[k + 2] != "flip")
        Fail(Source, Line, "after the corners only \"turn T flip F\" may follow");
    p.Forced = true;
    p.Turn = ToInt(Words[k + 1], Source, Line);
    p.Flip = ToInt(Words[k + 3], Source, Line);
}

// Reports against the figure's own line, since a missing entry has no line to point to.
void TFigureBook::Finish(const TBookFigure& Figure, const QString& Source) {
    if (Figure.Group.isEmpty()) Fail(Source, Figure.Line, Figure.Name + " has no group");
    if (Figure.Family.isNull()) Fail(Source, Figure.Line, Figure.Name + " has no family");
    if (Figure.TurkishName.isEmpty())
        Fail(Source, Figure.Line, Figure.Name + " has no Turkish name");
    for (int i = 0; i < 7; ++i)
        if (!Figure.Pieces[i].Given)
            Fail(Source, Figure.Line,
                 QStringLiteral("%1 lacks the %2").arg(Figure.Name, PieceNames[i]));
}
