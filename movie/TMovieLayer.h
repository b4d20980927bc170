#pragma once

#include "TMovieAction.h"
#include "TMovieKey.h"

#include <QString>
#include <optional>
#include <vector>

class TMovieSymbol;

// One layer of a timeline: one instance of a symbol over a range of frames, its
// keyframes, and (for a button) the actions that replace the symbol's own.
class TMovieLayer {
public:
    QString SymbolName;
    const TMovieSymbol* Symbol = nullptr;
    QString Name;
    int From = 1, To = 1;
    std::vector<TMovieKey> Keys; // sorted by frame, never empty once loaded
    std::optional<TMovieActions> Press, Release, RollOver;

    bool Covers(int frame) const { return frame >= From && frame <= To; }
    TMovieProps Evaluate(int frame) const;
};
