/*
 * Turns figures into tab-separated UTF-8 lines and such lines back into names. Reading does not
 * stop at a fault: it adds a message to Problems and goes on, so a caller judges the text by
 * Problems, not by whether names came back.
 */
#include "TNamesText.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>

QByteArray TNamesText::Write(const std::vector<TBookFigure>& Book) {
    QByteArray out;
    for (const TBookFigure& f : Book)
        out += (f.Group + '\t' + f.TurkishName + '\n').toUtf8();
    return out;
}

std::vector<TFigureName> TNamesText::Read(const QByteArray& Text, QStringList& Problems) {
    std::vector<TFigureName> names;
    // Stateless makes a sequence cut off at the end of the text count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(Text);
    if (utf8.hasError()) Problems << "the text is not UTF-8";
    if (text.contains('\r')) Problems << "the text holds CR characters; lines end with LF alone";
    if (!text.isEmpty() && !text.endsWith('\n')) Problems << "the last line has no line end";
    QStringList lines = text.split('\n');
    // A text ending in LF splits into its lines plus an empty tail, which is not a line of its
    // own.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QSet<QString> seen;
    for (int n = 0; n < lines.size(); ++n) {
        auto problem = [&](const QString& what) {
            Problems << QStringLiteral("line %1: %2").arg(n + 1).arg(what);
        };
        const QStringList fields = lines[n].split('\t');
        if (fields.size() != 2) {
            problem("not GROUP, one tab and a name");
            continue;
        }
        const TFigureName name{fields[0], fields[1]};
        // From here on a fault is reported but the name is still returned; a line without two
        // fields was skipped above.
        if (!TFigureBook::Groups.contains(name.Group))
            problem(QStringLiteral("unknown group \"%1\"").arg(name.Group));
        if (name.Name.trimmed().isEmpty() || name.Name != name.Name.trimmed())
            problem("the name is empty or has blanks around it");
        if (seen.contains(name.Group + '\t' + name.Name))
            problem(QStringLiteral("\"%1\" twice in group %2").arg(name.Name, name.Group));
        seen.insert(name.Group + '\t' + name.Name);
        names.push_back(name);
    }
    return names;
}
