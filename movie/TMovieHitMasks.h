#pragma once

#include <QHash>
#include <QImage>
#include <QPointF>

class TMovieArt;
class TMovieSymbol;

// The hit areas of buttons: each button's hit look drawn once, in the button's own
// space at one pixel a unit, into an alpha mask. A point is on the button where the
// mask is at least half opaque, so the area follows the artwork and not its box.
class TMovieHitMasks {
public:
    explicit TMovieHitMasks(const TMovieArt& art) : FArt(art) {}

    bool Hits(const TMovieSymbol& button, const QPointF& local);
    // Makes the button's mask now, ahead of its first hit test.
    void Prepare(const TMovieSymbol& button) { MaskOf(button); }

    // Draws a symbol as it stands on its first frame (a clip) or its up look (a button).
    static void DrawStill(QPainter& painter, const TMovieSymbol& symbol, const TMovieArt& art,
                          int depth = 0);
    static QRectF StillBounds(const TMovieSymbol& symbol, int depth = 0);

private:
    struct TMask {
        QImage Alpha;
        QPointF Origin;
    };
    const TMask& MaskOf(const TMovieSymbol& button);

    const TMovieArt& FArt;
    QHash<const TMovieSymbol*, TMask> FMasks;
};
