/*
 * Compares a movie's counts with fixed limits and works out what its symbols amount to when every
 * placement is multiplied out. Cost walks the symbol tree from the bottom up, Unfold turns the
 * root's cost into the public measures, and Fault reads those along with the plain counts. The
 * unfolded limits therefore mean something only after Unfold has run.
 */
#include "TMovieUsage.h"

#include "TMovieDocument.h"
#include "TMovieLimits.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest area factor any key of the layer scales its symbol by.
double AreaScale(const TMovieLayer& l) {
    // A mirrored key has a negative product, hence fabs: scales of -2 by 3 count as 6. A layer
    // without keys gives 0 and so adds no area.
    double most = 0;
    for (const TMovieKey& k : l.Keys)
        most = std::max(most, std::fabs(k.Props.ScaleX * k.Props.ScaleY));
    return most;
}

} // namespace

QString TMovieUsage::Fault() const {
    using L = TMovieLimits;
    const struct {
        double Value, Limit;
        const char* What;
    } checks[] = {{double(Symbols), L::Symbols, "symbols"},
                  {double(MostLayersPerTimeline), L::LayersPerTimeline, "layers in one timeline"},
                  {double(MostKeysPerTimeline), L::KeysPerTimeline, "keys in one timeline"},
                  {double(Layers), L::Layers, "layers"},
                  {double(Keys), L::Keys, "keys"},
                  {double(Actions), L::Actions, "actions"},
                  {double(TimelineWork), double(L::TimelineWork), "frames times layers and keys"},
                  {double(Instances), double(L::Instances), "instances with every clip unfolded"},
                  {double(ExpandedKeys), double(L::ExpandedKeys), "keys with every clip unfolded"},
                  {RasterStages, L::RasterStages, "stage areas of artwork"}};
    // A value equal to its limit passes, and the order of the table decides which fault is
    // reported when several limits are broken.
    for (const auto& c : checks)
        if (c.Value > c.Limit)
            return QStringLiteral("more than %1 %2").arg(c.Limit, 0, 'g', 10).arg(c.What);
    return {};
}

// Per symbol, memoised: a symbol placed many times is measured once. Doubles, so
// that a document that multiplies out to astronomical numbers cannot overflow.
TMovieUsage::TCost TMovieUsage::Cost(const TMovieSymbol* s,
                                     QHash<const TMovieSymbol*, TCost>& done) const {
    // A result is stored only once its children are measured, so a symbol that contained itself
    // would recurse without end.
    if (const auto it = done.constFind(s); it != done.cend()) return *it;
    TCost cost;
    if (s->Type == TMovieSymbol::Art && s->HasArtwork())
        cost.Area = s->Bounds.width() * s->Bounds.height();
    else if (s->Type == TMovieSymbol::Text)
        cost.Area = s->TextStyle.Width * s->TextStyle.Height;
    auto add = [&](const TMovieLayer& l) {
        const TCost child = Cost(l.Symbol, done);
        // The placement itself counts as one: a clip holding three pieces of artwork adds 4.
        cost.Instances += 1 + child.Instances;
        cost.Keys += double(l.Keys.size()) + child.Keys;
        cost.Area += child.Area * AreaScale(l);
    };
    for (const TMovieLayer& l : s->Timeline.Layers)
        add(l);
    // The looks are summed, not reduced to the largest one.
    for (const auto& look : s->Looks)
        for (const TMovieLayer& l : look)
            add(l);
    done.insert(s, cost);
    return cost;
}

void TMovieUsage::Unfold(const TMovieDocument& doc) {
    QHash<const TMovieSymbol*, TCost> done;
    const TCost root = Cost(&doc.Root, done);
    const double stage = doc.Stage.width() * doc.Stage.height();
    // The cap stays below the qint64 maximum of about 9.2e18, as converting a larger double is
    // undefined.
    Instances = qint64(std::min(root.Instances, 1e18));
    ExpandedKeys = qint64(std::min(root.Keys, 1e18));
    RasterStages = stage > 0 ? root.Area / stage : 0;
}
