#pragma once

#include <QColor>
#include <QString>

// How a text field draws its text inside its box.
class TMovieTextStyle {
public:
    QString Text;
    double Width = 100, Height = 20;
    QString Font = QStringLiteral("Andika");
    double Size = 20;
    bool Bold = false, Italic = false;
    QColor Color = Qt::black;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
    double Leading = 0;
    int Stretch = 100;
};
