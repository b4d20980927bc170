/*
 * Turns the names resource into one checked entry per figure and maps groups to keys and titles.
 * Load finds the resource and hands its bytes to Parse, which decodes the text, compares the line
 * count with the figure count and passes each line to ParseLine. The first fault stops the work;
 * Load then prints it and returns an empty list.
 */
#include "TFigureNames.h"

#include "TResourceStream.h"

#include <QStringDecoder>
#include <QStringList>
#include <cstdio>

namespace {

// In the order of TFigureGroup: ParseLine casts an index here to a group and GroupKey does the
// reverse, so both lists must change together.
const char* const Keys[TFigureNames::GroupCount] = {"shapes", "animals", "people", "things",
                                                    "letters"};

bool ParseLine(const QString& line, TFigureName& into, QString& why) {
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0 || line.indexOf('\t', tab + 1) >= 0) {
        why = QStringLiteral("not a group, one tab and a name");
        return false;
    }
    // The key must match exactly, case and spaces included. Only the name is trimmed, so one made
    // of blanks counts as missing.
    const QString key = line.left(tab), name = line.mid(tab + 1).trimmed();
    int g = 0;
    while (g < TFigureNames::GroupCount && key != QLatin1String(Keys[g]))
        ++g;
    if (g == TFigureNames::GroupCount) {
        why = QStringLiteral("unknown group \"%1\"").arg(key);
        return false;
    }
    if (name.isEmpty()) {
        why = QStringLiteral("no name");
        return false;
    }
    into = {static_cast<TFigureGroup>(g), name};
    return true;
}

} // namespace

bool TFigureNames::Parse(const QByteArray& Text, int FigureCount, std::vector<TFigureName>& Names,
                         QString& Error) {
    Names.clear();
    // Stateless makes a sequence cut off at the end an error. hasError is asked after the
    // conversion to QString, which is what runs the decoder.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(Text);
    if (utf8.hasError()) {
        Error = QStringLiteral("not UTF-8");
        return false;
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith('\n')) text.chop(1);
    // Splitting an empty text would give one empty line, not none. Only one final newline is
    // dropped above, so a further blank line at the end still counts.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split('\n');
    if (lines.size() != FigureCount) {
        Error = QStringLiteral("%1 lines for %2 figures").arg(lines.size()).arg(FigureCount);
        return false;
    }
    std::vector<TFigureName> names(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString why;
        if (!ParseLine(lines[i], names[i], why)) {
            Error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return false;
        }
    }
    Names = std::move(names);
    return true;
}

std::vector<TFigureName> TFigureNames::Load(int FigureCount) {
    std::vector<TFigureName> names;
    // Stands unless Parse replaces it with its own reason.
    QString error = QStringLiteral("resource TANGRAM_NAMES not found");
    if (!TResourceStream::Find(QStringLiteral("TANGRAM_NAMES"), QStringLiteral("TXT")).isEmpty()) {
        const TResourceStream stream(QStringLiteral("TANGRAM_NAMES"), QStringLiteral("TXT"));
        if (Parse(stream.Data(), FigureCount, names, error)) return names;
    }
    std::fprintf(stderr, "tangram: figure names: %s; no names are shown\n", qPrintable(error));
    return names;
}

QString TFigureNames::GroupTitle(TFigureGroup Group) {
    switch (Group) {
    case TFigureGroup::Shapes:
        return QStringLiteral("Şekiller");
    case TFigureGroup::Animals:
        return QStringLiteral("Hayvanlar");
    case TFigureGroup::People:
        return QStringLiteral("İnsanlar");
    case TFigureGroup::Things:
        return QStringLiteral("Eşyalar");
    case TFigureGroup::Letters:
        return QStringLiteral("Harfler ve rakamlar");
    }
    return {};
}

const char* TFigureNames::GroupKey(TFigureGroup Group) {
    return Keys[static_cast<int>(Group)];
}
