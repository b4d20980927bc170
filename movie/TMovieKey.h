#pragma once

#include "TMoviePath.h"
#include "TMovieProps.h"

#include <QPainterPath>

// A keyframe of a layer. Props hold every value, those the key left out carried
// over from the key before.
class TMovieKey {
public:
    int Frame = 1;
    TMovieProps Props;
    bool Tween = true;
    // Motion along a path towards the next key.
    bool HasPath = false;
    QPainterPath Path;
    TMoviePath Measured; // of Path
    double PathFrom = 0, PathTo = 1;
    bool Orient = false;
};
