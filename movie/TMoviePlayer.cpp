/*
 * Plays a document by keeping a tree of TMovieInstance objects in step with its timelines. Step
 * moves playing clips on from the root down; entering a frame places, updates or removes children
 * and marks the clip when that frame has actions. Finish then runs the marked actions, which may
 * enter further frames, until no mark is left or the budget is spent. Button events and go-to
 * calls from the host end in the same Finish. Instances taken off the stage wait in FGraveyard,
 * because raw pointers to them may still be in use.
 */
#include "TMoviePlayer.h"

#include "TSound.h"

#include <QStringList>

TMoviePlayer::TMoviePlayer() = default;
TMoviePlayer::~TMoviePlayer() = default;

void TMoviePlayer::SetDocument(std::unique_ptr<TMovieDocument> document) {
    // Borrow resets FOwned, so it has to run before the move; the other way round it would destroy
    // the document just handed over.
    Borrow(document.get());
    FOwned = std::move(document);
}

// The instances go before FOwned because they point at symbols inside the document. FHidden is
// kept, so names the host has hidden stay hidden in the next document.
void TMoviePlayer::Borrow(const TMovieDocument* document) {
    FHovered = FPressed = nullptr;
    FRoot.reset();
    FGraveyard.clear();
    FCommands.clear();
    FMasks.reset();
    FOwned.reset();
    FStep = 0;
    FDoc = document;
    FListed = false;
    FUnpreparedButtons.clear();
    FUnpreparedEffects.clear();
    if (FDoc) FMasks = std::make_unique<TMovieHitMasks>(FDoc->Art);
}

void TMoviePlayer::Play() {
    if (!FDoc) return;
    if (FRoot) {
        FRoot->Playing = true;
        return;
    }
    FRoot = std::make_unique<TMovieInstance>(&FDoc->Root, nullptr, nullptr);
    FRoot->BornStep = FStep;
    EnterFrame(*FRoot, 1);
    Finish();
}

bool TMoviePlayer::Animating(const TMovieInstance& inst) {
    if (inst.Symbol->Type == TMovieSymbol::Clip && inst.Playing && inst.Symbol->Timeline.Frames > 1)
        return true;
    for (const auto& c : inst.Children)
        if (c && Animating(*c)) return true;
    return false;
}

bool TMoviePlayer::Animating() const {
    return FRoot && Animating(*FRoot);
}

// Document, hit masks, hidden names and the lists of things to prepare survive, so a replay
// prepares nothing twice.
void TMoviePlayer::Rewind() {
    FHovered = FPressed = nullptr;
    FStep = 0;
    FRoot.reset();
    FGraveyard.clear();
    FCommands.clear();
}

void TMoviePlayer::Step() {
    if (!FRoot) return;
    ++FStep;
    Advance(*FRoot);
    Finish();
}

// Parents move on before their children; what a parent placed on this step waits.
void TMoviePlayer::Advance(TMovieInstance& inst) {
    // An instance created in this step already stands on its frame 1; without the BornStep test it
    // would move to frame 2 before that frame was seen.
    if (inst.Removed || inst.BornStep == FStep) return;
    if (inst.Symbol->Type == TMovieSymbol::Clip && inst.Playing) NextFrame(inst);
    for (size_t i = 0; i < inst.Children.size(); ++i)
        if (inst.Children[i]) Advance(*inst.Children[i]);
}

void TMoviePlayer::NextFrame(TMovieInstance& clip) {
    const TMovieTimeline& t = clip.Symbol->Timeline;
    // Without this a looping clip of one frame would enter frame 1 on every step and run its
    // actions again.
    if (t.Frames <= 1) return;
    if (clip.Frame < t.Frames)
        EnterFrame(clip, clip.Frame + 1);
    else if (t.Loop)
        EnterFrame(clip, 1);
    else
        clip.Playing = false;
}

// A frame without actions has nothing to run when the step finishes: only the others are
// marked, so that a step of loops without actions looks for none.
void TMoviePlayer::EnterFrame(TMovieInstance& clip, int frame) {
    clip.Frame = frame;
    // This overwrites an earlier mark: a clip sent from frame 5 to a frame without actions, before
    // those of 5 were run, loses the actions of 5.
    clip.Entered = clip.Symbol->Timeline.Actions.contains(frame);
    FEnteredAny |= clip.Entered;
    UpdateChildren(clip);
}

// Slot i belongs to layer i and is null while the layer does not cover the frame. A child
// therefore survives a jump between two covered frames, with its own frame and play state intact.
void TMoviePlayer::UpdateChildren(TMovieInstance& clip) {
    const auto& layers = clip.Symbol->Timeline.Layers;
    clip.Children.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        auto& slot = clip.Children[i];
        if (!layers[i].Covers(clip.Frame)) {
            if (slot) Remove(slot);
            continue;
        }
        const TMovieProps props = layers[i].Evaluate(clip.Frame);
        if (!slot) {
            slot = Create(layers[i], &clip);
            slot->SetProps(props);
        } else if (!(slot->Props == props)) {
            slot->SetProps(props);
        }
    }
}

// EnterFrame calls back into UpdateChildren, so creating a clip builds everything below it at
// once. Names in FHidden are looked up here, which is how SetHidden reaches instances placed
// later.
std::unique_ptr<TMovieInstance> TMoviePlayer::Create(const TMovieLayer& layer,
                                                     TMovieInstance* parent) {
    auto inst = std::make_unique<TMovieInstance>(layer.Symbol, &layer, parent);
    inst->BornStep = FStep;
    inst->HostHidden = !inst->Name.isEmpty() && FHidden.contains(inst->Name);
    if (layer.Symbol->Type == TMovieSymbol::Clip)
        EnterFrame(*inst, 1);
    else if (layer.Symbol->Type == TMovieSymbol::Button)
        SetLook(*inst, TMovieSymbol::Up);
    return inst;
}

// Kept alive until the step ends: actions still queued may point at it.
void TMoviePlayer::Remove(std::unique_ptr<TMovieInstance>& slot) {
    Forget(*slot);
    FGraveyard.push_back(std::move(slot));
}

void TMoviePlayer::Forget(TMovieInstance& inst) {
    inst.Removed = true;
    if (FHovered == &inst) FHovered = nullptr;
    if (FPressed == &inst) FPressed = nullptr;
    for (auto& c : inst.Children)
        if (c) Forget(*c);
}

void TMoviePlayer::SetLook(TMovieInstance& button, TMovieSymbol::Look look) {
    if (button.State == look && !button.Children.empty()) return;
    button.State = look;
    for (auto& c : button.Children)
        if (c) Remove(c);
    button.Children.clear();
    for (const TMovieLayer& part : button.Symbol->Looks[look]) {
        button.Children.push_back(Create(part, &button));
        button.Children.back()->SetProps(part.Evaluate(1));
    }
}

void TMoviePlayer::CollectEntered(TMovieInstance& inst, std::vector<TMovieInstance*>& out) {
    if (inst.Entered) out.push_back(&inst);
    for (auto& c : inst.Children)
        if (c) CollectEntered(*c, out);
}

// Frame actions, parents before children, until no timeline is left that has
// entered a frame without running it; the budget stops go-to loops.
void TMoviePlayer::Finish() {
    FBudget = MaxActionsPerStep;
    // Two frames whose single actions send a clip to each other use one action a pass and stop
    // after 10000; the mark left over is taken up by the next Finish.
    while (FRoot && FBudget > 0 && FEnteredAny) {
        // Cleared before the actions run, so a frame they enter sets it again and brings another
        // pass.
        FEnteredAny = false;
        std::vector<TMovieInstance*> entered;
        CollectEntered(*FRoot, entered);
        if (entered.empty()) break;
        for (TMovieInstance* inst : entered) {
            // Actions run earlier in this pass may have removed the instance or sent it to a frame
            // without actions.
            if (!inst->Entered || inst->Removed) continue;
            // Cleared before Run, because the clip's own actions may send it elsewhere and set the
            // mark anew.
            inst->Entered = false;
            const auto& actions = inst->Symbol->Timeline.Actions;
            auto it = actions.find(inst->Frame);
            if (it != actions.end()) Run(*it, inst);
        }
    }
    FGraveyard.clear();
}

void TMoviePlayer::Run(const TMovieActions& actions, TMovieInstance* self) {
    for (const TMovieAction& a : actions) {
        if (!self || self->Removed || FBudget <= 0) return;
        --FBudget;
        RunAction(a, self);
    }
}

void TMoviePlayer::RunAction(const TMovieAction& a, TMovieInstance* self) {
    switch (a.Op) {
    case TMovieAction::Stop:
    case TMovieAction::Play:
        if (TMovieInstance* t = Resolve(a.Arg(0), self); t && t->Symbol->Type == TMovieSymbol::Clip)
            t->Playing = a.Op == TMovieAction::Play;
        break;
    case TMovieAction::GotoAndStop:
    case TMovieAction::GotoAndPlay:
        GoTo(a, self);
        break;
    case TMovieAction::FsCommand:
        // A lone argument serves as both command and argument: "quit" is queued as the pair quit,
        // quit. Once the queue is full, new commands are dropped.
        if (!FSilent && FCommands.size() < MaxQueuedCommands)
            FCommands.emplace_back(a.Arg(0), a.Args.size() > 1 ? a.Arg(1) : a.Arg(0));
        break;
    case TMovieAction::SetText:
        if (TMovieInstance* t = Resolve(a.Arg(0), self); t && t->Symbol->Type == TMovieSymbol::Text)
            t->Text = a.Arg(1);
        break;
    case TMovieAction::Music:
    case TMovieAction::StopMusic:
    case TMovieAction::Sound:
    case TMovieAction::StopSounds:
        if (!FSilent) Sound(a);
        break;
    }
}

// Argument 0 is the frame, argument 1 the clip. The new frame's actions are only marked here;
// Finish runs them after the rest of the current list.
void TMoviePlayer::GoTo(const TMovieAction& a, TMovieInstance* self) {
    TMovieInstance* t = Resolve(a.Arg(1), self);
    if (!t || t->Symbol->Type != TMovieSymbol::Clip) return;
    const int f = t->Symbol->Timeline.FrameOf(a.Arg(0));
    if (f == 0) return;
    t->Playing = a.Op == TMovieAction::GotoAndPlay;
    // Going to the frame it already stands on changes only Playing, so its actions do not run
    // again.
    if (f != t->Frame) EnterFrame(*t, f);
}

void TMoviePlayer::Sound(const TMovieAction& a) {
    TSound& sound = TSound::Instance();
    // Text that is no number reads as 0, so it, 0 and negative counts all play once.
    const int loops = a.Args.size() > 1 ? std::max(1, a.Arg(1).toInt()) : 1;
    if (a.Op == TMovieAction::Music) {
        // Music already playing is left alone, so a timeline that loops past this action does not
        // restart it.
        if (FDoc->Sounds.contains(a.Arg(0)) && !sound.MusicPlaying())
            sound.PlayMusic(FDoc->Sounds.value(a.Arg(0)), loops, a.Arg(0));
    } else if (a.Op == TMovieAction::StopMusic) {
        sound.StopMusic();
    } else if (a.Op == TMovieAction::Sound) {
        if (FDoc->Sounds.contains(a.Arg(0)))
            sound.PlayEffect(a.Arg(0), FDoc->Sounds.value(a.Arg(0)), loops);
    } else if (a.Op == TMovieAction::StopSounds) {
        sound.StopEffects();
    }
}

// Walks the path one part at a time: "_parent.panel" goes to the timeline above and then to its
// child panel. An empty target is self, and a part that leads nowhere gives nullptr.
TMovieInstance* TMoviePlayer::Resolve(const QString& target, TMovieInstance* self) const {
    if (target.isEmpty()) return self;
    const QStringList parts = target.split(u'.');
    TMovieInstance* cur = self;
    for (const QString& part : parts) {
        if (!cur) return nullptr;
        if (part == u"_root")
            cur = FRoot.get();
        else if (part == u"_parent")
            cur = cur->Parent ? cur->Parent->OwnTimeline() : nullptr;
        else
            cur = cur->Child(part);
    }
    return cur;
}

TMovieInstance* TMoviePlayer::FindNamed(TMovieInstance& inst, const QString& name) const {
    for (auto& c : inst.Children) {
        if (!c) continue;
        if (c->Name == name) return c.get();
        if (TMovieInstance* found = FindNamed(*c, name)) return found;
    }
    return nullptr;
}

TMovieInstance* TMoviePlayer::Find(const QString& target) const {
    if (!FRoot) return nullptr;
    if (TMovieInstance* t = Resolve(target, FRoot.get())) return t;
    if (target.startsWith(QStringLiteral("_root"))) return nullptr;
    // For "panel.title" the dot is at 5: panel is searched for anywhere, then title is resolved
    // from it. Without a dot, left(-1) keeps the whole name.
    const qsizetype dot = target.indexOf(u'.');
    TMovieInstance* first = FindNamed(*FRoot, target.left(dot));
    return first && dot >= 0 ? Resolve(target.mid(dot + 1), first) : first;
}

void TMoviePlayer::PlayTarget(const QString& target) {
    TMovieInstance* t = Find(target);
    if (t && t->Symbol->Type == TMovieSymbol::Clip) t->Playing = true;
}

bool TMoviePlayer::GotoTarget(const QString& target, const QString& frame, bool play) {
    TMovieInstance* t = Find(target);
    if (!t || t->Symbol->Type != TMovieSymbol::Clip) return false;
    const int f = t->Symbol->Timeline.FrameOf(frame);
    if (f == 0) return false;
    t->Playing = play;
    if (f != t->Frame) EnterFrame(*t, f);
    Finish();
    return true;
}

void TMoviePlayer::SetHidden(const QString& name, bool hidden) {
    if (hidden)
        FHidden.insert(name);
    else
        FHidden.remove(name);
    if (FRoot) ApplyHidden(*FRoot, name, hidden);
}

void TMoviePlayer::ApplyHidden(TMovieInstance& inst, const QString& name, bool hidden) {
    for (auto& c : inst.Children) {
        if (!c) continue;
        if (c->Name == name) {
            c->HostHidden = hidden;
            c->SetProps(c->Layer->Evaluate(c->Parent->Frame));
            // A hidden button must not keep the mouse; with FPressed cleared, the coming release
            // does nothing.
            if (hidden && (FHovered == c.get() || FPressed == c.get()))
                FHovered = FPressed = nullptr;
        }
        ApplyHidden(*c, name, hidden);
    }
}

bool TMoviePlayer::SetVariable(const QString& name, const QString& value) {
    TMovieInstance* t = nullptr;
    if (name.endsWith(QStringLiteral(".text"))) t = Find(name.chopped(5));
    // "score.text" first tries the field score, then the full path, which finds a field named text
    // inside score.
    if (!t || t->Symbol->Type != TMovieSymbol::Text) t = Find(name);
    if (!t || t->Symbol->Type != TMovieSymbol::Text) return false;
    t->Text = value;
    return true;
}

bool TMoviePlayer::TakeCommand(QString& command, QString& args) {
    if (FCommands.empty()) return false;
    std::tie(command, args) = FCommands.front();
    FCommands.pop_front();
    return true;
}

bool TMoviePlayer::Hits(TMovieInstance& button, const QPointF& stage) const {
    if (button.Removed || !button.ShownOnStage()) return false;
    bool invertible = false;
    const QTransform inverse = button.StageTransform().inverted(&invertible);
    return invertible && FMasks->Hits(*button.Symbol, inverse.map(stage));
}

// Topmost first; the parts of a button's look are its artwork, never buttons themselves.
TMovieInstance* TMoviePlayer::ButtonAt(TMovieInstance& inst, const QPointF& stage) const {
    if (!inst.Props.Visible) return nullptr;
    if (inst.Symbol->Type == TMovieSymbol::Button) return Hits(inst, stage) ? &inst : nullptr;
    for (auto it = inst.Children.rbegin(); it != inst.Children.rend(); ++it)
        if (*it)
            if (TMovieInstance* b = ButtonAt(**it, stage)) return b;
    return nullptr;
}

TMovieInstance* TMoviePlayer::ButtonAt(const QPointF& stage) const {
    return FRoot ? ButtonAt(*FRoot, stage) : nullptr;
}

// A handler on the layer replaces the symbol's, even when it is empty. Finish empties the
// graveyard, so the button may be destroyed on return: callers set its look and the mouse pointers
// first and do not touch it afterwards.
void TMoviePlayer::RunButton(TMovieInstance& button, Event event) {
    const TMovieLayer* l = button.Layer;
    const TMovieSymbol& s = *button.Symbol;
    const TMovieActions* actions = nullptr;
    if (event == Press)
        actions = l && l->Press ? &*l->Press : &s.Press;
    else if (event == Release)
        actions = l && l->Release ? &*l->Release : &s.Release;
    else
        actions = l && l->RollOver ? &*l->RollOver : &s.RollOver;
    FBudget = MaxActionsPerStep;
    Run(*actions, button.Parent ? button.Parent->OwnTimeline() : nullptr);
    Finish();
}

void TMoviePlayer::MouseMove(const QPointF& stage, bool buttonDown) {
    if (!FRoot) return;
    // While a button is held it alone follows the mouse, and leaving it shows Up without letting
    // go of it.
    if (FPressed) {
        SetLook(*FPressed, Hits(*FPressed, stage) ? TMovieSymbol::Down : TMovieSymbol::Up);
        FGraveyard.clear();
        return;
    }
    if (buttonDown) return;
    TMovieInstance* b = ButtonAt(stage);
    if (b == FHovered) return;
    if (FHovered) SetLook(*FHovered, TMovieSymbol::Up);
    FHovered = b;
    if (b) {
        SetLook(*b, TMovieSymbol::Over);
        RunButton(*b, RollOver);
    }
    FGraveyard.clear();
}

void TMoviePlayer::MousePress(const QPointF& stage) {
    TMovieInstance* b = ButtonAt(stage);
    if (!b) return;
    if (FHovered && FHovered != b) SetLook(*FHovered, TMovieSymbol::Up);
    FHovered = FPressed = b;
    SetLook(*b, TMovieSymbol::Down);
    RunButton(*b, Press);
}

// The press ends wherever the mouse is, but Release actions run only over the same button. A
// button removed while held has already been cleared from FPressed by Forget.
void TMoviePlayer::MouseRelease(const QPointF& stage) {
    TMovieInstance* b = FPressed;
    FPressed = nullptr;
    if (!b) return;
    const bool over = Hits(*b, stage);
    SetLook(*b, over ? TMovieSymbol::Over : TMovieSymbol::Up);
    FHovered = over ? b : nullptr;
    if (over) RunButton(*b, Release);
    FGraveyard.clear();
}

void TMoviePlayer::MouseLeave() {
    if (FHovered && !FPressed) SetLook(*FHovered, TMovieSymbol::Up);
    if (!FPressed) FHovered = nullptr;
    FGraveyard.clear();
}

// Plays each clip forward without touching it and takes the smallest count in the tree. From frame
// 4, with 5 and 6 quiet and 7 not, k ends at 2, and the children are then searched only up to 2.
int TMoviePlayer::QuietSteps(const TMovieInstance& inst, int limit) {
    const TMovieTimeline& t = inst.Symbol->Timeline;
    if (inst.Symbol->Type == TMovieSymbol::Clip && inst.Playing && t.Frames > 1) {
        int k = 0, f = inst.Frame;
        while (k < limit) {
            if (f == t.Frames && !t.Loop) {
                k = limit; // it stops here, which shows nothing new
                break;
            }
            f = f == t.Frames ? 1 : f + 1;
            if (!t.Quiet[f]) break;
            ++k;
        }
        limit = k;
    }
    for (const auto& c : inst.Children)
        if (c && limit > 0) limit = std::min(limit, QuietSteps(*c, limit));
    return limit;
}

int TMoviePlayer::QuietSteps(int limit) const {
    return FRoot ? QuietSteps(*FRoot, limit) : 0;
}

void TMoviePlayer::ListEffects(const TMovieActions& actions) {
    for (const TMovieAction& a : actions)
        if (a.Op == TMovieAction::Sound && FDoc->Sounds.contains(a.Arg(0)) &&
            !FUnpreparedEffects.contains(a.Arg(0)))
            FUnpreparedEffects << a.Arg(0);
}

// Goes through the symbol table rather than the stage, so sounds and buttons not yet placed are
// listed too. Borrow clears FListed, so each document gets its own lists.
void TMoviePlayer::ListUnprepared() {
    FListed = true;
    const auto listTimeline = [this](const TMovieTimeline& t) {
        for (const TMovieActions& actions : t.Actions)
            ListEffects(actions);
        for (const TMovieLayer& l : t.Layers)
            for (const auto* actions : {&l.Press, &l.Release, &l.RollOver})
                if (*actions) ListEffects(**actions);
    };
    listTimeline(FDoc->Root.Timeline);
    for (const auto& [name, symbol] : FDoc->Symbols) {
        listTimeline(symbol->Timeline);
        if (symbol->Type != TMovieSymbol::Button) continue;
        FUnpreparedButtons.push_back(symbol.get());
        for (const TMovieActions* actions : {&symbol->Press, &symbol->Release, &symbol->RollOver})
            ListEffects(*actions);
    }
}

bool TMoviePlayer::PrepareOne() {
    if (!FDoc) return false;
    if (!FListed) ListUnprepared();
    // A silent player skips the effects but keeps them listed, so they can still be prepared if
    // sound is turned on later.
    if (!FUnpreparedEffects.isEmpty() && !FSilent) {
        const QString key = FUnpreparedEffects.takeLast();
        TSound::Instance().Preload(key, FDoc->Sounds.value(key));
    } else if (!FUnpreparedButtons.empty()) {
        FMasks->Prepare(*FUnpreparedButtons.back());
        FUnpreparedButtons.pop_back();
    } else {
        return false;
    }
    return true;
}
