#pragma once

#include "TMovieProps.h"
#include "TMovieSymbol.h"

#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

// One symbol placed on the stage, alive while its layer's frames go on.
// A clip keeps its playhead here, a text field its text, a button its look.
class TMovieInstance {
public:
    TMovieInstance(const TMovieSymbol* symbol, const TMovieLayer* layer, TMovieInstance* parent);

    const TMovieSymbol* Symbol;
    const TMovieLayer* Layer; // nullptr for the root
    TMovieInstance* Parent;
    const quint64 Serial; // unique for the player's lifetime, never reused
    QString Name;

    TMovieProps Props;
    QTransform Local;        // from the symbol's space into the parent's
    bool HostHidden = false; // hidden by the host whatever the keys say

    int Frame = 1;
    bool Playing = true;
    bool Entered = false; // entered a frame whose actions have not run yet
    bool Removed = false;
    quint64 BornStep = 0; // the frame step that placed it: it moves on from the next

    QString Text;
    TMovieSymbol::Look State = TMovieSymbol::Up;

    // For a clip, one slot per layer (empty while the layer is off); for a button,
    // the parts of the current look.
    std::vector<std::unique_ptr<TMovieInstance>> Children;

    void SetProps(const TMovieProps& props);
    QTransform StageTransform() const;
    double StageAlpha() const;
    bool ShownOnStage() const; // it and every parent visible
    QRectF StageBounds() const;
    TMovieInstance* Child(const QString& name) const;
    // The timeline a button's actions and a frame's actions address as "".
    TMovieInstance* OwnTimeline();
};
