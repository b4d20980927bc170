/*
 * Turns a movie's JSON text into a TMovieDocument, or into one error message when a rule or limit
 * is broken. Load reads the file and hands the bytes to Parse, which lets a TReader fill the
 * document. Symbols are read in two passes, heads before bodies, so that a layer can point to a
 * symbol that stands later; the nesting check follows those pointers and so comes last. A helper
 * that returns false stops the read, while files that cannot be used and unknown actions are only
 * noted in Faults. Usage grows along the way and is compared with the limits.
 */
#include "TMovieLoader.h"

#include "TFontFiles.h"
#include "TMovieFile.h"
#include "TMovieLimits.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

#include "TSvgPath.h"

namespace {

// Bounds positions, origins, rotations, text boxes and the extent of motion paths alike.
constexpr double MaxCoordinate = 1e6;
constexpr int MaxFrames = 100000;
constexpr int MaxDepth = TMovieLimits::Depth;

// Whole numbers below 1e15 go through qint64, which holds them exactly: 12.0 becomes "12", while
// 0.5 takes the last line and becomes "0.5". The size is tested before the cast, which is
// undefined for a double out of range.
QString ArgText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    const double d = v.toDouble();
    if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

// Reads one document into a TMovieDocument; the first fault found is kept in Error.
class TReader {
public:
    TReader(TMovieDocument& doc, TMovieUsage& usage) : Doc(doc), Usage(usage) {}

    bool Document(const QJsonObject& o);
    QString Error;
    // What was left out without failing the read.
    QStringList Faults;

private:
    // Returns false so that callers can fail in one expression. The innermost message wins: once
    // Number has told what is wrong with an origin, the broader message from SymbolHead is
    // dropped.
    bool Fail(const QString& message) {
        if (Error.isEmpty()) Error = message;
        return false;
    }
    // A piece left out: told once in the log, kept for the host.
    void Fault(const QString& message) {
        if (Faults.contains(message)) return;
        Faults << message;
        qWarning("Movie %s: %s", qPrintable(Doc.Path), qPrintable(message));
    }
    // Counted before the part is read: a document far over a limit costs no more.
    bool Within(const QString& what) {
        // An empty text means that the counts so far are within the limits.
        const QString fault = Usage.Fault();
        return fault.isEmpty() || Fail(what + QStringLiteral(": ") + fault);
    }
    bool Number(const QJsonValue& v, double lo, double hi, double& out, const QString& what);
    bool Int(const QJsonValue& v, int lo, int hi, int& out, const QString& what);
    bool Colour(const QJsonValue& v, QColor& out, const QString& what);
    bool Triple(const QJsonValue& v, double lo, double hi, double* out, const QString& what);
    bool Actions(const QJsonValue& v, TMovieActions& out, const QString& what);
    bool Action(const QJsonValue& item, TMovieActions& out, const QString& what);
    bool OptionalActions(const QJsonObject& o, const QString& key,
                         std::optional<TMovieActions>& out, const QString& what);
    bool Files(const QJsonObject& o);
    bool ArtFile(const QString& name);
    bool SymbolHead(const QString& name, const QJsonObject& o, TMovieSymbol& s);
    bool SymbolBody(const QJsonObject& o, TMovieSymbol& s);
    bool Text(const QJsonObject& o, TMovieTextStyle& t, const QString& what);
    bool Look(const QJsonValue& v, std::vector<TMovieLayer>& out, const QString& what);
    bool Timeline(const QJsonObject& o, TMovieTimeline& t, const QString& what);
    bool Layer(const QJsonObject& o, int frames, TMovieLayer& l, const QString& what);
    bool Keys(const QJsonArray& a, const TMovieSymbol& s, std::vector<TMovieKey>& out,
              const QString& what);
    bool KeyFields(const QJsonObject& o, TMovieKey& k, const QString& what);
    bool KeyPath(const QJsonValue& v, TMovieKey& k, const QString& what);
    bool LinkSymbol(const QString& name, const TMovieSymbol*& out, const QString& what);
    bool CountLayers(qsizetype n, const QString& what);
    bool CheckNesting();
    int Depth(const TMovieSymbol* s, QHash<const TMovieSymbol*, int>& state);

    // Both belong to the caller and must outlive the reader. After a failed read they are left
    // partly filled.
    TMovieDocument& Doc;
    TMovieUsage& Usage;
    // The document's "art" file, for references that name no file. Files sets it before the first
    // symbol is read.
    QString DefaultArt;
    QSet<QString> UnreadArt; // tried once: every symbol of a broken file would try again
};

// Both ends of the range are allowed, and a number in quotes is refused, not converted. The finite
// test is needed because NaN would pass both comparisons. On failure out is left as it was.
bool TReader::Number(const QJsonValue& v, double lo, double hi, double& out, const QString& what) {
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < lo || v.toDouble() > hi)
        return Fail(QStringLiteral("%1 must be a number from %2 to %3").arg(what).arg(lo).arg(hi));
    out = v.toDouble();
    return true;
}

bool TReader::Int(const QJsonValue& v, int lo, int hi, int& out, const QString& what) {
    double d = 0;
    if (!Number(v, lo, hi, d, what)) return false;
    if (d != std::floor(d)) return Fail(QStringLiteral("%1 must be a whole number").arg(what));
    out = int(d);
    return true;
}

// isValidColorName alone would also take names such as "red" and short forms such as "#RGB", hence
// the tests of length and first character.
bool TReader::Colour(const QJsonValue& v, QColor& out, const QString& what) {
    const QString s = v.toString();
    if (!v.isString() || s.size() != 7 || !s.startsWith(u'#') || !QColor::isValidColorName(s))
        return Fail(QStringLiteral("%1 must be a colour \"#RRGGBB\"").arg(what));
    out = QColor(s);
    return true;
}

// out must have room for three doubles. They are stored one by one, so a bad third number leaves
// the first two already written.
bool TReader::Triple(const QJsonValue& v, double lo, double hi, double* out, const QString& what) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 3)
        return Fail(QStringLiteral("%1 must be a list of three numbers").arg(what));
    for (int i = 0; i < 3; ++i)
        if (!Number(a[i], lo, hi, out[i], what)) return false;
    return true;
}

bool TReader::Actions(const QJsonValue& v, TMovieActions& out, const QString& what) {
    if (!v.isArray()) return Fail(QStringLiteral("%1 must be a list of actions").arg(what));
    // Capped at half of INT_MAX, so that the cast cannot wrap and the sum has room for the total
    // so far. Actions that are left out later are counted too.
    Usage.Actions += int(std::min<qsizetype>(v.toArray().size(), INT_MAX / 2));
    if (!Within(what)) return false;
    for (const QJsonValue& item : v.toArray())
        if (!Action(item, out, what)) return false;
    return true;
}

// An action of a name the player does not know is left out: its list runs without it.
bool TReader::Action(const QJsonValue& item, TMovieActions& out, const QString& what) {
    // The first element is the name and the rest are its arguments: ["name", 5, "a"] gives Args
    // "5" and "a".
    const QJsonArray a = item.toArray();
    if (!item.isArray() || a.isEmpty() || !a[0].isString())
        return Fail(
            QStringLiteral("%1: an action must be a list starting with its name").arg(what));
    TMovieAction action;
    // Arguments are checked before the name is looked up, so a malformed one fails the document
    // even in an action that would have been left out.
    for (qsizetype i = 1; i < a.size(); ++i) {
        if (!a[i].isString() && !a[i].isDouble())
            return Fail(QStringLiteral("%1: action arguments are texts or numbers").arg(what));
        action.Args << ArgText(a[i]);
    }
    const QString name = a[0].toString();
    const std::optional<TMovieAction::TOp> op = TMovieAction::OpNamed(name);
    if (!op) {
        Fault(QStringLiteral("the movie %1 has an action \"%2\" the player does not know, in %3")
                  .arg(Doc.Path, name, what));
        return true;
    }
    action.Op = *op;
    out.push_back(std::move(action));
    return true;
}

// A key that is present with an empty list still sets the optional, so a layer can replace its
// symbol's actions with none. An absent key leaves it unset.
bool TReader::OptionalActions(const QJsonObject& o, const QString& key,
                              std::optional<TMovieActions>& out, const QString& what) {
    if (!o.contains(key)) return true;
    out.emplace();
    return Actions(o[key], *out, what + u' ' + key);
}

// Tells whether the artwork is in Doc.Art, reading it the first time it is asked for. False does
// not fail the document: the fault is noted and callers go on without the file. Files are known by
// the name as written, not by the resolved path.
bool TReader::ArtFile(const QString& name) {
    if (Doc.Art.HasFile(name)) return true;
    if (UnreadArt.contains(name)) return false;
    const QString path = TMovieLoader::Resolve(Doc.Path, name);
    QByteArray data;
    if (!TMovieLoader::ReadFile(path, data)) {
        UnreadArt.insert(name);
        Fault(QStringLiteral("the artwork %1 cannot be read").arg(path));
        return false;
    }
    if (!Doc.Art.AddFile(name, data)) {
        UnreadArt.insert(name);
        Fault(QStringLiteral("the artwork %1 is not an SVG document that can be drawn").arg(path));
        return false;
    }
    return true;
}

// A file that cannot be read is a fault and not an error, so the result is true in any case and
// Document does not look at it.
bool TReader::Files(const QJsonObject& o) {
    // Has to be set before the symbol heads are read, since a reference without '#' falls back on
    // it.
    DefaultArt = o.value(QStringLiteral("art")).toString();
    if (!DefaultArt.isEmpty()) ArtFile(DefaultArt);
    for (const QJsonValue& f : o.value(QStringLiteral("fonts")).toArray()) {
        const QString path = TMovieLoader::Resolve(Doc.Path, f.toString());
        if (!TFontFiles::Add(path)) Fault(QStringLiteral("the font %1 cannot be read").arg(path));
    }
    const QJsonObject sounds = o.value(QStringLiteral("sounds")).toObject();
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
        QByteArray data;
        const QString path = TMovieLoader::Resolve(Doc.Path, it.value().toString());
        if (TMovieLoader::ReadFile(path, data))
            Doc.Sounds.insert(it.key(), data);
        else
            Fault(QStringLiteral("the sound %1 cannot be read").arg(path));
    }
    return true;
}

bool TReader::Text(const QJsonObject& o, TMovieTextStyle& t, const QString& what) {
    // These five fall back on a default when the value has the wrong type; the fields below fail
    // the read instead.
    t.Text = o.value(QStringLiteral("text")).toString();
    t.Font = o.value(QStringLiteral("font")).toString(t.Font);
    t.Bold = o.value(QStringLiteral("bold")).toBool();
    t.Italic = o.value(QStringLiteral("italic")).toBool();
    t.Leading = o.value(QStringLiteral("leading")).toDouble(0);
    if (o.contains(QStringLiteral("width")) &&
        !Number(o["width"], 0, MaxCoordinate, t.Width, what + QStringLiteral(" width")))
        return false;
    if (o.contains(QStringLiteral("height")) &&
        !Number(o["height"], 0, MaxCoordinate, t.Height, what + QStringLiteral(" height")))
        return false;
    if (o.contains(QStringLiteral("size")) &&
        !Number(o["size"], 1, 1000, t.Size, what + QStringLiteral(" size")))
        return false;
    if (o.contains(QStringLiteral("stretch")) &&
        !Int(o["stretch"], 1, 4000, t.Stretch, what + QStringLiteral(" stretch")))
        return false;
    if (o.contains(QStringLiteral("color")) &&
        !Colour(o["color"], t.Color, what + QStringLiteral(" color")))
        return false;
    static const QHash<QString, Qt::Alignment> horizontal = {
        {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    static const QHash<QString, Qt::Alignment> vertical = {
        {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
    const QString h = o.value(QStringLiteral("align")).toString(QStringLiteral("left"));
    const QString v = o.value(QStringLiteral("valign")).toString(QStringLiteral("top"));
    if (!horizontal.contains(h) || !vertical.contains(v))
        return Fail(what + QStringLiteral(
                               ": align is left, center or right; valign top, middle or bottom"));
    // The two words are looked up apart and joined as flags: "right" with no valign gives
    // AlignRight | AlignTop.
    t.Align = horizontal[h] | vertical[v];
    return true;
}

// Kind, artwork and origin: all a layer needs to know of a symbol it places.
bool TReader::SymbolHead(const QString& name, const QJsonObject& o, TMovieSymbol& s) {
    const QString what = QStringLiteral("symbol \"%1\"").arg(name);
    s.Name = name;
    // Each contains adds 0 or 1, so a symbol with both art and text counts 2 and is refused, as is
    // one with none.
    const int kinds = o.contains(QStringLiteral("art")) + o.contains(QStringLiteral("text")) +
                      o.contains(QStringLiteral("button")) + o.contains(QStringLiteral("clip"));
    if (kinds != 1)
        return Fail(what + QStringLiteral(" needs exactly one of art, text, button, clip"));
    if (o.contains(QStringLiteral("art"))) {
        s.Type = TMovieSymbol::Art;
        const QString ref = o["art"].toString();
        // "a.svg#b" is element b of a.svg; a plain "b" is element b of the default artwork.
        const qsizetype hash = ref.indexOf(u'#');
        s.File = hash < 0 ? DefaultArt : ref.left(hash);
        s.Element = hash < 0 ? ref : ref.mid(hash + 1);
        // Exists is asked only once the file is loaded, so a file that cannot be read is not
        // reported again for each of its elements.
        if (!s.File.isEmpty() && ArtFile(s.File) && !Doc.Art.Exists(s.File, s.Element))
            Fault(QStringLiteral("the artwork %1 has no element \"%2\" (%3)")
                      .arg(TMovieLoader::Resolve(Doc.Path, s.File), s.Element, what));
        s.Bounds = Doc.Art.Bounds(s.File, s.Element);
        // The middle of the artwork, unless "origin" below says otherwise. Keys takes the origin
        // as the starting x and y, so it must be settled before a layer places the symbol.
        s.Origin = s.Bounds.center();
    } else if (o.contains(QStringLiteral("text"))) {
        s.Type = TMovieSymbol::Text;
        if (!Text(o["text"].toObject(), s.TextStyle, what)) return false;
    } else {
        s.Type = o.contains(QStringLiteral("button")) ? TMovieSymbol::Button : TMovieSymbol::Clip;
    }
    if (o.contains(QStringLiteral("origin"))) {
        // Anything but a list becomes an empty one here and fails the size test.
        const QJsonArray a = o["origin"].toArray();
        double x = 0, y = 0;
        if (a.size() != 2 ||
            !Number(a[0], -MaxCoordinate, MaxCoordinate, x, what + QStringLiteral(" origin")) ||
            !Number(a[1], -MaxCoordinate, MaxCoordinate, y, what + QStringLiteral(" origin")))
            return Fail(what + QStringLiteral(" origin must be [x, y]"));
        s.Origin = {x, y};
    }
    return true;
}

// Runs once all heads are in the document, as the layers of clips and looks link to them. Art and
// text symbols are complete after the head and have nothing more to read.
bool TReader::SymbolBody(const QJsonObject& o, TMovieSymbol& s) {
    const QString what = QStringLiteral("symbol \"%1\"").arg(s.Name);
    if (s.Type == TMovieSymbol::Clip) return Timeline(o["clip"].toObject(), s.Timeline, what);
    if (s.Type != TMovieSymbol::Button) return true;
    const QJsonObject b = o["button"].toObject();
    // The order must match the values of Up, Over, Down and Hit, because i is used as the index
    // into Looks.
    static const char* names[4] = {"up", "over", "down", "hit"};
    for (int i = 0; i < 4; ++i)
        if (b.contains(QLatin1String(names[i])) &&
            !Look(b[QLatin1String(names[i])], s.Looks[i], what + u' ' + QLatin1String(names[i])))
            return false;
    // An empty look is filled from another, and the order counts: down takes over's look after
    // over may itself have taken up's. With only "up" given all four are alike; with "up" and
    // "over", down copies over and hit copies up.
    if (s.Looks[TMovieSymbol::Over].empty())
        s.Looks[TMovieSymbol::Over] = s.Looks[TMovieSymbol::Up];
    if (s.Looks[TMovieSymbol::Down].empty())
        s.Looks[TMovieSymbol::Down] = s.Looks[TMovieSymbol::Over];
    if (s.Looks[TMovieSymbol::Hit].empty()) s.Looks[TMovieSymbol::Hit] = s.Looks[TMovieSymbol::Up];
    // These lists stand beside "button" in the symbol and not inside it, hence o and not b.
    for (auto [key, list] :
         {std::pair{"press", &s.Press}, {"release", &s.Release}, {"rollOver", &s.RollOver}})
        if (o.contains(QLatin1String(key)) &&
            !Actions(o[QLatin1String(key)], *list, what + u' ' + QLatin1String(key)))
            return false;
    return true;
}

// Takes the size of a list before its items are read. Lists of 3, 7 and 5 layers add 15 to Layers
// and leave MostLayersPerTimeline at 7 or more. The parts of a look count as layers too.
bool TReader::CountLayers(qsizetype n, const QString& what) {
    const int count = int(std::min<qsizetype>(n, INT_MAX / 2));
    Usage.Layers += count;
    Usage.MostLayersPerTimeline = std::max(Usage.MostLayersPerTimeline, count);
    return Within(what);
}

// Sets a plain pointer that owns nothing, so the document must outlive the layer. It works in any
// order of symbols because the heads are all in place before the first link is made.
bool TReader::LinkSymbol(const QString& name, const TMovieSymbol*& out, const QString& what) {
    out = Doc.Find(name);
    return out ? true : Fail(QStringLiteral("%1 names an unknown symbol \"%2\"").arg(what, name));
}

bool TReader::Look(const QJsonValue& v, std::vector<TMovieLayer>& out, const QString& what) {
    // A bare name is short for a single part with nothing but a symbol: "a" reads as [{"symbol":
    // "a"}].
    const QJsonArray parts = v.isString() ? QJsonArray{QJsonObject{{"symbol", v}}} : v.toArray();
    if (!v.isString() && !v.isArray())
        return Fail(what + QStringLiteral(" must be a symbol name or a list of parts"));
    if (!CountLayers(parts.size(), what)) return false;
    for (const QJsonValue& p : parts) {
        TMovieLayer l;
        const QJsonObject o = p.toObject();
        l.SymbolName = o.value(QStringLiteral("symbol")).toString();
        // A look has no frames of its own, so its parts cover every frame from 1 up.
        l.From = 1, l.To = INT_MAX;
        // The part's object doubles as its only key, so x, scale or tint stand right beside
        // "symbol". The link has to succeed first, since Keys is given *l.Symbol.
        if (!LinkSymbol(l.SymbolName, l.Symbol, what) ||
            !Keys(QJsonArray{o}, *l.Symbol, l.Keys, what))
            return false;
        out.push_back(std::move(l));
    }
    return true;
}

bool TReader::Timeline(const QJsonObject& o, TMovieTimeline& t, const QString& what) {
    if (o.contains(QStringLiteral("frames")) &&
        !Int(o["frames"], 1, MaxFrames, t.Frames, what + QStringLiteral(" frames")))
        return false;
    t.Loop = o.value(QStringLiteral("loop")).toBool(true);
    // The number of frames must be known by now: a label has to lie between 1 and t.Frames.
    const QJsonObject labels = o.value(QStringLiteral("labels")).toObject();
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        int f = 0;
        if (!Int(it.value(), 1, t.Frames, f, what + QStringLiteral(" label \"%1\"").arg(it.key())))
            return false;
        t.Labels.insert(it.key(), f);
    }
    const QJsonObject actions = o.value(QStringLiteral("actions")).toObject();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        // Keys that resolve to the same frame share one list, since Actions appends to what is
        // there.
        const int f = t.FrameOf(it.key());
        if (f == 0)
            return Fail(QStringLiteral("%1 has actions on \"%2\", which is no frame of it")
                            .arg(what, it.key()));
        if (!Actions(it.value(), t.Actions[f], what + QStringLiteral(" frame ") + it.key()))
            return false;
    }
    const QJsonArray layers = o.value(QStringLiteral("layers")).toArray();
    if (!CountLayers(layers.size(), what)) return false;
    // Usage.Keys runs over the whole document; the difference taken below is this timeline's
    // share. Layers only link to other symbols and do not read their timelines, so nothing else
    // gets into it.
    const int keysBefore = Usage.Keys;
    for (const QJsonValue& l : layers) {
        TMovieLayer layer;
        if (!Layer(l.toObject(), t.Frames, layer,
                   what + QStringLiteral(" layer %1").arg(t.Layers.size() + 1)))
            return false;
        t.Layers.push_back(std::move(layer));
    }
    const int keys = Usage.Keys - keysBefore;
    Usage.MostKeysPerTimeline = std::max(Usage.MostKeysPerTimeline, keys);
    // 100 frames with 5 layers and 20 keys add 100 * 25 = 2500. The sum is checked before
    // FindQuietFrames, so that a timeline over the limit is refused before that work is done.
    Usage.TimelineWork += qint64(t.Frames) * (qint64(t.Layers.size()) + keys);
    if (!Within(what)) return false;
    t.FindQuietFrames();
    return true;
}

bool TReader::Layer(const QJsonObject& o, int frames, TMovieLayer& l, const QString& what) {
    l.SymbolName = o.value(QStringLiteral("symbol")).toString();
    l.Name = o.value(QStringLiteral("name")).toString();
    // A layer that gives no "to" lasts until the end of the timeline.
    l.To = frames;
    if (!LinkSymbol(l.SymbolName, l.Symbol, what)) return false;
    if (o.contains(QStringLiteral("from")) &&
        !Int(o["from"], 1, frames, l.From, what + QStringLiteral(" from")))
        return false;
    // "to" may not lie before "from", which is why "from" is read first, but it may lie past the
    // end and is then cut: with 40 frames, 60 becomes 40. As "from" is within the timeline, the
    // range holds at least one frame.
    if (o.contains(QStringLiteral("to")) &&
        !Int(o["to"], l.From, MaxFrames, l.To, what + QStringLiteral(" to")))
        return false;
    l.To = std::min(l.To, frames);
    if (!OptionalActions(o, QStringLiteral("press"), l.Press, what) ||
        !OptionalActions(o, QStringLiteral("release"), l.Release, what) ||
        !OptionalActions(o, QStringLiteral("rollOver"), l.RollOver, what))
        return false;
    const QJsonArray keys = o.value(QStringLiteral("keys")).toArray();
    // Without keys a layer gets one empty key, which becomes frame 1 at the symbol's origin. This
    // is what keeps the list of a loaded layer from being empty.
    return Keys(keys.isEmpty() ? QJsonArray{QJsonObject{}} : keys, *l.Symbol, l.Keys, what);
}

// Fills out with the keys sorted by frame, one at most per frame, each holding a full set of
// values. Evaluate relies on that order.
bool TReader::Keys(const QJsonArray& a, const TMovieSymbol& s, std::vector<TMovieKey>& out,
                   const QString& what) {
    Usage.Keys += int(std::min<qsizetype>(a.size(), INT_MAX / 2));
    // A single list over the limit is entered at once, so that the next line refuses it before it
    // is read. Smaller lists that are too many only together are caught at the end of Timeline.
    if (a.size() > TMovieLimits::KeysPerTimeline)
        Usage.MostKeysPerTimeline = std::max<int>(Usage.MostKeysPerTimeline, int(a.size()));
    if (!Within(what)) return false;
    std::vector<std::pair<int, QJsonObject>> raw;
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        // A key without "f" stands on frame 1. One past the end of the timeline is allowed: a
        // tween can head for it and be cut off on the way.
        int f = 1;
        if (!v.isObject() ||
            (o.contains(QStringLiteral("f")) &&
             !Int(o["f"], 1, 2 * MaxFrames, f, what + QStringLiteral(" key frame"))))
            return Fail(what + QStringLiteral(": a key must be an object with a frame \"f\""));
        raw.emplace_back(f, o);
    }
    // Sorting comes before the values are read, because a key inherits from the one before it in
    // time, whatever their order in the document.
    std::stable_sort(raw.begin(), raw.end(), [](auto& x, auto& y) { return x.first < y.first; });
    // Holds the values the next key starts from. With x 10 on frame 1, only alpha 0.5 on frame 5
    // and x 30 on frame 9, x is 10, 10, 30 and alpha is 0.5 on the last two.
    TMovieProps carried;
    carried.X = s.Origin.x(), carried.Y = s.Origin.y();
    for (auto& [f, o] : raw) {
        // Equal frames are neighbours after the sort, so the last key is the only one to compare
        // with. This keeps the span that Evaluate divides by at one frame or more.
        if (!out.empty() && out.back().Frame == f)
            return Fail(QStringLiteral("%1 has two keys on frame %2").arg(what).arg(f));
        TMovieKey k;
        k.Frame = f;
        k.Props = carried;
        if (!KeyFields(o, k, what + QStringLiteral(" key %1").arg(f))) return false;
        // Copied before the path's end is put in, so that the new position goes to the next key
        // and this one keeps its own.
        carried = k.Props;
        if (k.HasPath) {
            // The next key starts where the path ends, unless it says otherwise.
            const QPointF end = k.Measured.At(k.PathTo);
            carried.X = end.x(), carried.Y = end.y();
        }
        out.push_back(std::move(k));
    }
    return true;
}

// k.Props comes in with the values of the key before, so a field that is absent keeps them.
bool TReader::KeyFields(const QJsonObject& o, TMovieKey& k, const QString& what) {
    TMovieProps& p = k.Props;
    const double M = MaxCoordinate;
    // Read from top to bottom, and the order matters: "scale" comes before "scaleX" and "scaleY",
    // so that these can override one axis. Scale 2 with scaleY 3 gives 2 across and 3 down.
    struct TField {
        const char* Name;
        double* Value;
        double Lo, Hi;
    } fields[] = {{"x", &p.X, -M, M},
                  {"y", &p.Y, -M, M},
                  {"scale", &p.ScaleX, -1e4, 1e4},
                  {"scaleX", &p.ScaleX, -1e4, 1e4},
                  {"scaleY", &p.ScaleY, -1e4, 1e4},
                  {"rotation", &p.Rotation, -M, M},
                  {"alpha", &p.Alpha, 0, 1},
                  {"pathFrom", &k.PathFrom, 0, 1},
                  {"pathTo", &k.PathTo, 0, 1}};
    for (const TField& f : fields) {
        const QLatin1String name(f.Name);
        if (o.contains(name) && !Number(o[name], f.Lo, f.Hi, *f.Value, what + u' ' + name))
            return false;
        // The table writes only ScaleX for "scale"; the other axis follows here, before "scaleY"
        // has its turn.
        if (name == QLatin1String("scale") && o.contains(name)) p.ScaleY = p.ScaleX;
    }
    if (o.contains(QStringLiteral("tint"))) {
        const QJsonArray t = o["tint"].toArray();
        QColor c;
        double amount = 0;
        if (t.size() != 2 || !Colour(t[0], c, what + QStringLiteral(" tint")) ||
            !Number(t[1], 0, 1, amount, what + QStringLiteral(" tint amount")))
            return Fail(what + QStringLiteral(" tint must be [\"#RRGGBB\", amount]"));
        // Replaces the whole colour change carried over. colorMul and colorAdd are read after it
        // and overwrite only their own three numbers.
        p.Color = TMovieColor::Tint(c, amount);
    }
    if ((o.contains(QStringLiteral("colorMul")) &&
         !Triple(o["colorMul"], -100, 100, p.Color.Mul, what + QStringLiteral(" colorMul"))) ||
        (o.contains(QStringLiteral("colorAdd")) &&
         !Triple(o["colorAdd"], -255, 255, p.Color.Add, what + QStringLiteral(" colorAdd"))))
        return false;
    p.Visible = o.value(QStringLiteral("visible")).toBool(p.Visible);
    // Unlike visible, these two are not carried over: without a word of its own a key tweens and
    // does not orient.
    k.Tween = o.value(QStringLiteral("tween")).toBool(true);
    k.Orient = o.value(QStringLiteral("orient")).toBool(false);
    // A path is not carried over either, so motion along it ends at the next key unless that one
    // has a path too.
    return !o.contains(QStringLiteral("path")) || KeyPath(o["path"], k, what);
}

bool TReader::KeyPath(const QJsonValue& v, TMovieKey& k, const QString& what) {
    const QString s = v.toString();
    // SVG path data has no '#', so the sign tells the two forms apart: "a.svg#b" takes element b
    // of a.svg, "#b" takes it from the default artwork, and other text is parsed as path data.
    const qsizetype hash = s.indexOf(u'#');
    if (hash >= 0) {
        const QString file = hash == 0 ? DefaultArt : s.left(hash);
        if (!file.isEmpty()) ArtFile(file);
        k.Path = Doc.Art.PathOf(file, s.mid(hash + 1));
    } else {
        k.Path = TSvgPath::Parse(s);
    }
    // A lone starting point, or nothing at all, gives no way to move along.
    if (k.Path.elementCount() < 2)
        return Fail(QStringLiteral("%1 path \"%2\" is no path").arg(what, s.left(80)));
    // The points of a path do not pass through Number, so the path's extent is held to the same
    // range here.
    const QRectF b = k.Path.boundingRect();
    if (!std::isfinite(b.width()) || !std::isfinite(b.height()) || b.left() < -MaxCoordinate ||
        b.right() > MaxCoordinate || b.top() < -MaxCoordinate || b.bottom() > MaxCoordinate)
        return Fail(what + QStringLiteral(" path lies out of range"));
    // Built from Path and to be renewed whenever Path changes. Keys reads the end point from it as
    // soon as HasPath is set.
    k.Measured = TMoviePath(k.Path);
    k.HasPath = true;
    return true;
}

// The longest chain of symbols inside symbols; -1 when a symbol contains itself.
int TReader::Depth(const TMovieSymbol* s, QHash<const TMovieSymbol*, int>& state) {
    // state holds finished depths, and -1 for symbols still being walked. Meeting -1 means the
    // walk has come back to a symbol it is inside of. A symbol placed many times is walked only
    // once.
    if (state.contains(s)) return state[s];
    state[s] = -1;
    std::vector<const TMovieLayer*> children;
    for (const TMovieLayer& l : s->Timeline.Layers)
        children.push_back(&l);
    for (const auto& look : s->Looks)
        for (const TMovieLayer& l : look)
            children.push_back(&l);
    // A symbol with nothing inside counts 1, so a clip that holds a button that holds a picture
    // gives 3.
    int depth = 1;
    for (const TMovieLayer* l : children) {
        // Symbol is set in all these layers, because the read stops at the first name that cannot
        // be linked.
        const int d = Depth(l->Symbol, state);
        if (d < 0) return -1;
        depth = std::max(depth, d + 1);
    }
    state[s] = depth;
    return depth;
}

bool TReader::CheckNesting() {
    QHash<const TMovieSymbol*, int> state;
    // The root counts as a level itself, so a limit of 32 leaves 31 below it.
    const int depth = Depth(&Doc.Root, state);
    if (depth < 0) return Fail(QStringLiteral("a symbol contains itself"));
    if (depth > MaxDepth) return Fail(QStringLiteral("symbols nest deeper than %1").arg(MaxDepth));
    // Comes after the two tests, so that only a finite and bounded nesting is unfolded.
    Usage.Unfold(Doc);
    return Within(QStringLiteral("the movie"));
}

bool TReader::Document(const QJsonObject& o) {
    const QJsonArray stage = o.value(QStringLiteral("stage")).toArray();
    int w = 0, h = 0;
    if (stage.size() != 2 || !Int(stage[0], 1, 8192, w, "stage width") ||
        !Int(stage[1], 1, 8192, h, "stage height"))
        return Fail(QStringLiteral("stage must be [width, height], 1 to 8192 each"));
    Doc.Stage = QSizeF(w, h);
    if (o.contains(QStringLiteral("fps")) && !Int(o["fps"], 1, 120, Doc.Fps, "fps")) return false;
    // "none": the stage is transparent, and whatever lies under the control shows through.
    if (o["background"] == QStringLiteral("none"))
        Doc.Background = Qt::transparent;
    else if (o.contains(QStringLiteral("background")) &&
             !Colour(o["background"], Doc.Background, "background"))
        return false;
    if (!o.value(QStringLiteral("symbols")).isObject() ||
        !o.value(QStringLiteral("timeline")).isObject())
        return Fail(QStringLiteral("symbols and timeline are required objects"));
    const QJsonObject symbols = o["symbols"].toObject();
    Usage.Symbols = int(std::min<qsizetype>(symbols.size(), INT_MAX));
    // Too many symbols are refused here, before artwork, fonts or sounds are opened.
    if (!Within(QStringLiteral("the movie"))) return false;
    Files(o);
    // Heads only: LinkSymbol needs an entry for each name before the loop below reads the first
    // layer.
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        auto s = std::make_unique<TMovieSymbol>();
        if (!it.value().isObject())
            return Fail(QStringLiteral("symbol \"%1\" must be an object").arg(it.key()));
        if (!SymbolHead(it.key(), it.value().toObject(), *s)) return false;
        Doc.Symbols[it.key()] = std::move(s);
    }
    for (auto it = symbols.begin(); it != symbols.end(); ++it)
        if (!SymbolBody(it.value().toObject(), *Doc.Symbols[it.key()])) return false;
    // The main timeline is read as the clip of a symbol of its own, so that Depth can walk it like
    // the rest.
    Doc.Root.Name = QStringLiteral("_root");
    Doc.Root.Type = TMovieSymbol::Clip;
    // CheckNesting is reached only when the timeline was read in full, with its layers linked.
    return Timeline(o["timeline"].toObject(), Doc.Root.Timeline, QStringLiteral("timeline")) &&
           CheckNesting();
}

} // namespace

// Resource paths and absolute paths stay as they are. Other names are taken from the movie's
// folder: "art/a.svg" in "/m/x.json" gives "/m/art/a.svg".
QString TMovieLoader::Resolve(const QString& moviePath, const QString& name) {
    if (name.startsWith(QStringLiteral(":/")) || QDir::isAbsolutePath(name)) return name;
    return QFileInfo(moviePath).path() + u'/' + name;
}

bool TMovieLoader::ReadFile(const QString& path, QByteArray& data, qint64 limit) {
    return TMovieFile::Read(path, data, limit);
}

// Gives null on failure, with the reason in Error; otherwise the caller owns the document.
std::unique_ptr<TMovieDocument> TMovieLoader::Load(const QString& path) {
    QByteArray data;
    if (!ReadFile(path, data, TMovieLimits::DocumentBytes)) {
        // ReadFile tells only that it failed, so the size is looked up again to tell a file that
        // is too large from one that cannot be read.
        Error = QFileInfo(path).isFile() && QFileInfo(path).size() > TMovieLimits::DocumentBytes
                    ? QStringLiteral("the file is larger than %1 bytes")
                          .arg(TMovieLimits::DocumentBytes)
                    : QStringLiteral("the file cannot be read");
        return nullptr;
    }
    return Parse(data, path);
}

// Starts by clearing Error, Faults and Usage, so one loader can serve many movies and these
// describe the last one parsed. The file at path is not opened here: path serves to resolve names
// and to word messages.
std::unique_ptr<TMovieDocument> TMovieLoader::Parse(const QByteArray& json, const QString& path) {
    Error.clear();
    Faults.clear();
    Usage = {};
    // Tested here as well, for text that did not come through Load.
    if (json.size() > TMovieLimits::DocumentBytes) {
        Error = QStringLiteral("the file is larger than %1 bytes").arg(TMovieLimits::DocumentBytes);
        return nullptr;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        // Empty text is a parse error too, but gets a plainer message of its own.
        Error = json.trimmed().isEmpty() ? QStringLiteral("the file is empty")
                                         : QStringLiteral("not a JSON object: %1 at offset %2")
                                               .arg(parseError.errorString())
                                               .arg(parseError.offset);
        return nullptr;
    }
    auto movie = std::make_unique<TMovieDocument>();
    movie->Path = path;
    TReader reader(*movie, Usage);
    const bool read = reader.Document(doc.object());
    // Copied before the result is looked at, so the faults found up to an error are kept as well.
    // Usage needs no copy, as the reader counts in it directly.
    Faults = reader.Faults;
    if (!read) {
        Error = reader.Error;
        // The partly filled movie is destroyed on return, so a caller gets a complete document or
        // none.
        return nullptr;
    }
    return movie;
}
