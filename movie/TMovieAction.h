#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One action of a frame or button script: an operation and its arguments as texts.
class TMovieAction {
public:
    QString Op;
    QStringList Args;

    QString Arg(int i) const { return i < Args.size() ? Args[i] : QString(); }
};

using TMovieActions = std::vector<TMovieAction>;
