#pragma once

#include "TMovieAction.h"
#include "TMovieLayer.h"

#include <QHash>
#include <QString>
#include <vector>

// The frames of a clip (or of the root): layers, labels and frame actions.
class TMovieTimeline {
public:
    int Frames = 1;
    bool Loop = true;
    QHash<QString, int> Labels;
    QHash<int, TMovieActions> Actions;
    std::vector<TMovieLayer> Layers;

    // A frame number or a label; 0 when it is neither (or outside the timeline).
    int FrameOf(const QString& frameOrLabel) const {
        bool ok = false;
        const int n = frameOrLabel.toInt(&ok);
        if (ok) return n >= 1 && n <= Frames ? n : 0;
        return Labels.value(frameOrLabel, 0);
    }
};
