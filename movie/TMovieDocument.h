#pragma once

#include "TMovieArt.h"
#include "TMovieSymbol.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <map>
#include <memory>

// A loaded, checked movie: everything the player needs, nothing of the file left.
class TMovieDocument {
public:
    QString Path;
    QSizeF Stage{1024, 768};
    int Fps = 24;
    QColor Background = Qt::white;
    std::map<QString, std::unique_ptr<TMovieSymbol>> Symbols;
    TMovieSymbol Root; // a clip named "_root"
    QHash<QString, QByteArray> Sounds;
    TMovieArt Art;

    const TMovieSymbol* Find(const QString& name) const {
        auto it = Symbols.find(name);
        return it == Symbols.end() ? nullptr : it->second.get();
    }
};
