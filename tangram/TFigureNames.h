#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The groups of the figure book, in its order.
enum class TFigureGroup { Shapes, Animals, People, Things, Letters };

struct TFigureName {
    TFigureGroup Group = TFigureGroup::Shapes;
    QString Name;
};

// The figures' names: UTF-8 text, one line per figure in figure order, each a
// group key, a tab and the Turkish name.
class TFigureNames {
public:
    // The whole text or nothing: on a fault Names is empty and Error says
    // which line and why.
    static bool Parse(const QByteArray& Text, int FigureCount, std::vector<TFigureName>& Names,
                      QString& Error);
    // From the resource TANGRAM_NAMES of type TXT; empty, with one line on
    // standard error, when it is missing or faulty.
    static std::vector<TFigureName> Load(int FigureCount);

    static QString GroupTitle(TFigureGroup Group);
    static const char* GroupKey(TFigureGroup Group);
    static constexpr int GroupCount = 5;
};
