#pragma once

#include "TFigureBook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The figure names text the program shows: UTF-8, one line per figure in book
// order, "GROUP<TAB>Turkish name", every line ended by LF.
struct TFigureName {
    QString Group;
    QString Name;
};

class TNamesText {
public:
    static QByteArray Write(const std::vector<TBookFigure>& Book);

    // The names of a text in that form; every departure from it (bad UTF-8,
    // CR, a line without one tab, an unknown group, an empty name, a name
    // twice in one group) is added to Problems with its line number.
    static std::vector<TFigureName> Read(const QByteArray& Text, QStringList& Problems);
};
