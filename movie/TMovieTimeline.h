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
    // Quiet[f]: playing on into frame f (from f - 1, or from the last frame into 1)
    // places, removes and moves nothing and runs no actions. Filled by FindQuietFrames.
    std::vector<bool> Quiet;

    void FindQuietFrames() {
        Quiet.assign(Frames + 1, false);
        for (int f = 1; f <= Frames && Frames > 1; ++f) {
            const int before = f == 1 ? Frames : f - 1;
            bool quiet = !Actions.contains(f);
            for (size_t i = 0; quiet && i < Layers.size(); ++i) {
                const TMovieLayer& l = Layers[i];
                quiet = l.Covers(before) == l.Covers(f) &&
                        (!l.Covers(f) || l.Evaluate(before) == l.Evaluate(f));
            }
            Quiet[f] = quiet;
        }
    }

    // A frame number or a label; 0 when it is neither (or outside the timeline).
    int FrameOf(const QString& frameOrLabel) const {
        bool ok = false;
        const int n = frameOrLabel.toInt(&ok);
        if (ok) return n >= 1 && n <= Frames ? n : 0;
        return Labels.value(frameOrLabel, 0);
    }
};
