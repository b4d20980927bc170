#pragma once

#include "TMovieColor.h"

#include <QPointF>
#include <QTransform>

// The placed properties of one instance on one frame, in its parent's space.
class TMovieProps {
public:
    double X = 0, Y = 0;
    double ScaleX = 1, ScaleY = 1;
    double Rotation = 0; // degrees, clockwise on the stage
    double Alpha = 1;
    TMovieColor Color;
    bool Visible = true;

    // Puts the symbol's origin at (X, Y), scaled and turned about it.
    QTransform Transform(const QPointF& origin) const {
        QTransform t;
        t.translate(X, Y);
        t.rotate(Rotation);
        t.scale(ScaleX, ScaleY);
        t.translate(-origin.x(), -origin.y());
        return t;
    }
    // Numbers tween; visibility steps (it holds the earlier value).
    static TMovieProps Lerp(const TMovieProps& a, const TMovieProps& b, double t) {
        TMovieProps r = a;
        r.X = a.X + (b.X - a.X) * t;
        r.Y = a.Y + (b.Y - a.Y) * t;
        r.ScaleX = a.ScaleX + (b.ScaleX - a.ScaleX) * t;
        r.ScaleY = a.ScaleY + (b.ScaleY - a.ScaleY) * t;
        r.Rotation = a.Rotation + (b.Rotation - a.Rotation) * t;
        r.Alpha = a.Alpha + (b.Alpha - a.Alpha) * t;
        r.Color = TMovieColor::Lerp(a.Color, b.Color, t);
        return r;
    }
    bool operator==(const TMovieProps& o) const {
        return X == o.X && Y == o.Y && ScaleX == o.ScaleX && ScaleY == o.ScaleY &&
               Rotation == o.Rotation && Alpha == o.Alpha && Color == o.Color &&
               Visible == o.Visible;
    }
};
