/*
 * Keeps a placed symbol's state and derives its stage values on demand. Transform, alpha and
 * visibility are gathered by walking up the Parent chain, bounds by descending through Children,
 * so no stage value is stored that could go stale when a parent moves.
 */
#include "TMovieInstance.h"

namespace {
quint64 NextSerial = 1;
}

TMovieInstance::TMovieInstance(const TMovieSymbol* symbol, const TMovieLayer* layer,
                               TMovieInstance* parent)
    : Symbol(symbol), Layer(layer), Parent(parent), Serial(NextSerial++) {
    if (layer) Name = layer->Name;
    if (symbol->Type == TMovieSymbol::Text) Text = symbol->TextStyle.Text;
}

void TMovieInstance::SetProps(const TMovieProps& props) {
    Props = props;
    // Applied on each call, so new props from the timeline cannot show a piece the host has
    // hidden.
    if (HostHidden) Props.Visible = false;
    Local = props.Transform(Symbol->Origin);
}

QTransform TMovieInstance::StageTransform() const {
    QTransform t = Local;
    for (const TMovieInstance* p = Parent; p; p = p->Parent)
        t *= p->Local;
    return t;
}

double TMovieInstance::StageAlpha() const {
    double a = 1;
    for (const TMovieInstance* p = this; p; p = p->Parent)
        a *= p->Props.Alpha;
    return a;
}

bool TMovieInstance::ShownOnStage() const {
    for (const TMovieInstance* p = this; p; p = p->Parent)
        if (!p->Props.Visible || p->Removed) return false;
    return true;
}

QRectF TMovieInstance::StageBounds() const {
    if (Symbol->Type == TMovieSymbol::Art)
        return Symbol->HasArtwork() ? StageTransform().mapRect(Symbol->Bounds) : QRectF();
    if (Symbol->Type == TMovieSymbol::Text)
        return StageTransform().mapRect(
            QRectF(0, 0, Symbol->TextStyle.Width, Symbol->TextStyle.Height));
    QRectF r;
    // Each child's bounds are in stage space already, so they are united without mapping them
    // again.
    for (const auto& c : Children)
        if (c && c->Props.Visible) r |= c->StageBounds();
    return r;
}

TMovieInstance* TMovieInstance::Child(const QString& name) const {
    for (const auto& c : Children)
        if (c && !c->Name.isEmpty() && c->Name == name) return c.get();
    return nullptr;
}

TMovieInstance* TMovieInstance::OwnTimeline() {
    TMovieInstance* t = this;
    while (t && t->Symbol->Type != TMovieSymbol::Clip)
        t = t->Parent;
    return t;
}
