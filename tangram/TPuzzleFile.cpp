/*
 * Cuts a puzzle text into lines once, at construction, and then hands them out through a cursor.
 * The read methods go through ReadInts or ReadText, which fetch the line at LineNo through Strings
 * and step on afterwards, so a read beyond the end throws and leaves the cursor where it was.
 * ReadInts also leaves the line's tokens in Words.
 */
#include "TPuzzleFile.h"

#include "EPlatformError.h"
#include "StrToInt.h"
#include "TResourceStream.h"

namespace {

bool IsSeparator(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// Reads the quoted token opening at i; i ends just past its closing quote
// (or at the end of the line when the quote is never closed).
QByteArray QuotedToken(const QByteArray& line, qsizetype& i) {
    QByteArray token;
    ++i;
    while (i < line.size()) {
        if (line[i] != '"') {
            token += line[i++];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            // A doubled quote stands for one: the text "a""b"c gives the token a"b, and c then
            // starts a token of its own although no separator stands between them.
            token += '"';
            i += 2;
        } else {
            ++i;
            break;
        }
    }
    return token;
}

// A quote inside a plain token is an ordinary character: ab"c is one token.
QByteArray PlainToken(const QByteArray& line, qsizetype& i) {
    const qsizetype start = i;
    while (i < line.size() && !IsSeparator(line[i]) && line[i] != '\0')
        ++i;
    return line.mid(start, i - start);
}

} // namespace

TPuzzleFile::TPuzzleFile(const QString& Name, const QString& Type) {
    const TResourceStream stream(Name, Type);
    Lines = SplitLines(stream.Data());
}

TPuzzleFile::TPuzzleFile(const QByteArray& Text) : Lines(SplitLines(Text)) {}

QList<QByteArray> TPuzzleFile::SplitLines(const QByteArray& Text) {
    const qsizetype nul = Text.indexOf('\0');
    const qsizetype end = nul < 0 ? Text.size() : nul;
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (Text[i] != '\r' && Text[i] != '\n') continue;
        lines.append(Text.mid(start, i - start));
        // CR LF is one terminator: a, CR LF, CR LF, b gives a, one empty line and b.
        if (Text[i] == '\r' && i + 1 < end && Text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < end) lines.append(Text.mid(start, end - start));
    return lines;
}

QList<QByteArray> TPuzzleFile::SplitWords(const QByteArray& Line) {
    QList<QByteArray> words;
    qsizetype i = 0;
    for (;;) {
        while (i < Line.size() && IsSeparator(Line[i]))
            ++i;
        if (i >= Line.size()) break;
        words.append(Line[i] == '"' ? QuotedToken(Line, i) : PlainToken(Line, i));
    }
    return words;
}

const QByteArray& TPuzzleFile::Strings(int32_t Index) const {
    if (Index < 0 || Index >= Count())
        throw EPlatformError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return Lines[Index];
}

void TPuzzleFile::ReadInts(int32_t* Values, int Count) {
    Words = SplitWords(Strings(LineNo));
    for (int i = 0; i < Words.size() && i < Count; ++i)
        Values[i] = StrToIntOrZero(Words[i]);
    ++LineNo;
}

QByteArray TPuzzleFile::ReadText() {
    const QByteArray text = Strings(LineNo);
    ++LineNo;
    return text;
}

void TPuzzleFile::ReadInt(int32_t& A) {
    // Starting from zeros, a value the line does not supply comes out as 0, not as what the
    // caller's variable held. ReadInt2, ReadInt4 and ReadInt6 do the same, so callers may pass
    // variables not yet set.
    int32_t v[1] = {};
    ReadInts(v, 1);
    A = v[0];
}

void TPuzzleFile::ReadInt2(int32_t& A, int32_t& B) {
    int32_t v[2] = {};
    ReadInts(v, 2);
    A = v[0], B = v[1];
}

void TPuzzleFile::ReadInt4(int32_t& A, int32_t& B, int32_t& C, int32_t& D) {
    int32_t v[4] = {};
    ReadInts(v, 4);
    A = v[0], B = v[1], C = v[2], D = v[3];
}

void TPuzzleFile::ReadInt6(int32_t& A, int32_t& B, int32_t& C, int32_t& D, int32_t& E, int32_t& F) {
    int32_t v[6] = {};
    ReadInts(v, 6);
    A = v[0], B = v[1], C = v[2], D = v[3], E = v[4], F = v[5];
}
