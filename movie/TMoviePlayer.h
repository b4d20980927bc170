#pragma once

#include "TMovieDocument.h"
#include "TMovieHitMasks.h"
#include "TMovieInstance.h"

#include <QPointF>
#include <QSet>
#include <QString>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Plays a movie document: timelines, frame and button actions, sounds, the mouse
// on buttons, and the queue of commands for the host. Knows nothing of widgets;
// points are in stage pixels.
class TMoviePlayer {
public:
    static constexpr int MaxActionsPerStep = 10000;
    static constexpr size_t MaxQueuedCommands = 10000;

    TMoviePlayer();
    ~TMoviePlayer();

    // nullptr unloads. Stops nothing that is sounding.
    void SetDocument(std::unique_ptr<TMovieDocument> document);
    // Plays a document someone else keeps (a rehearsal of the same movie).
    void Borrow(const TMovieDocument* document);
    // A silent player sounds nothing and sends no commands.
    void SetSilent(bool silent) { FSilent = silent; }
    const TMovieDocument* Document() const { return FDoc; }
    const TMovieInstance* Root() const { return FRoot.get(); }
    bool Started() const { return FRoot != nullptr; }
    quint64 Steps() const { return FStep; } // frame steps since the first Play
    // Some timeline on the stage moves on at the next step (else the clock may rest).
    bool Animating() const;
    // Steps from now on that will change nothing on the stage and run no actions (at
    // most `limit`): the clock may sleep through them and step them when it wakes.
    int QuietSteps(int limit) const;

    // The first call places frame 1; later calls play the root on from where it stands.
    void Play();
    // Forgets the stage: the next Play starts at frame 1 again (benchmarks run intros so).
    void Rewind();
    void Step();
    void PlayTarget(const QString& target);
    // A clip goes to the frame (a number or a label), its actions run, and it
    // plays on or stops there; false when there is no such clip or frame.
    bool GotoTarget(const QString& target, const QString& frame, bool play);
    // Every instance of that name, placed now or later, is hidden or shown again
    // whatever its keys say: a hidden button draws nothing and takes no mouse.
    void SetHidden(const QString& name, bool hidden);
    // "<path>.text" of a text field; false when nothing takes the value.
    bool SetVariable(const QString& name, const QString& value);

    // A path from _root (or relative to it), or else a bare name found anywhere.
    TMovieInstance* Find(const QString& target) const;

    void MouseMove(const QPointF& stage, bool buttonDown);
    void MousePress(const QPointF& stage);
    void MouseRelease(const QPointF& stage);
    void MouseLeave();
    TMovieInstance* ButtonAt(const QPointF& stage) const;

    bool TakeCommand(QString& command, QString& args);

    // Makes one of the things that the first hover or press would otherwise make on the
    // spot: a button's hit mask, an effect sound decoded. False once everything is ready.
    bool PrepareOne();

private:
    enum Event { Press, Release, RollOver };

    void Advance(TMovieInstance& inst);
    void NextFrame(TMovieInstance& clip);
    void EnterFrame(TMovieInstance& clip, int frame);
    void UpdateChildren(TMovieInstance& clip);
    std::unique_ptr<TMovieInstance> Create(const TMovieLayer& layer, TMovieInstance* parent);
    void Remove(std::unique_ptr<TMovieInstance>& slot);
    void Forget(TMovieInstance& inst);
    void SetLook(TMovieInstance& button, TMovieSymbol::Look look);
    void Finish();
    void CollectEntered(TMovieInstance& inst, std::vector<TMovieInstance*>& out);
    void Run(const TMovieActions& actions, TMovieInstance* self);
    void RunAction(const TMovieAction& action, TMovieInstance* self);
    void RunButton(TMovieInstance& button, Event event);
    void GoTo(const TMovieAction& action, TMovieInstance* self);
    void Sound(const TMovieAction& action);
    TMovieInstance* Resolve(const QString& target, TMovieInstance* self) const;
    TMovieInstance* FindNamed(TMovieInstance& inst, const QString& name) const;
    void ApplyHidden(TMovieInstance& inst, const QString& name, bool hidden);
    TMovieInstance* ButtonAt(TMovieInstance& inst, const QPointF& stage) const;
    bool Hits(TMovieInstance& button, const QPointF& stage) const;
    static bool Animating(const TMovieInstance& inst);
    static int QuietSteps(const TMovieInstance& inst, int limit);
    void ListUnprepared();
    void ListEffects(const TMovieActions& actions);

    std::unique_ptr<TMovieDocument> FOwned;
    const TMovieDocument* FDoc = nullptr;
    bool FSilent = false;
    std::unique_ptr<TMovieHitMasks> FMasks;
    std::unique_ptr<TMovieInstance> FRoot;
    std::vector<std::unique_ptr<TMovieInstance>> FGraveyard;
    std::deque<std::pair<QString, QString>> FCommands;
    QSet<QString> FHidden;
    TMovieInstance* FHovered = nullptr;
    TMovieInstance* FPressed = nullptr;
    quint64 FStep = 0;
    bool FEnteredAny = false; // some timeline entered a frame with actions since they last ran
    int FBudget = MaxActionsPerStep;
    bool FListed = false;
    std::vector<const TMovieSymbol*> FUnpreparedButtons;
    QStringList FUnpreparedEffects;
};
