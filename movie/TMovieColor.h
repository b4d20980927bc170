#pragma once

#include <QColor>
#include <algorithm>

// A colour transform: every channel becomes channel * Mul + Add (Add in 0..255 units).
// Applied to each piece of artwork after its own colours, before its opacity.
class TMovieColor {
public:
    double Mul[3] = {1, 1, 1};
    double Add[3] = {0, 0, 0};

    bool IsIdentity() const {
        for (int i = 0; i < 3; ++i)
            if (Mul[i] != 1 || Add[i] != 0) return false;
        return true;
    }
    // This transform followed by the one of an enclosing clip.
    TMovieColor Then(const TMovieColor& outer) const {
        TMovieColor r;
        for (int i = 0; i < 3; ++i) {
            r.Mul[i] = Mul[i] * outer.Mul[i];
            r.Add[i] = Add[i] * outer.Mul[i] + outer.Add[i];
        }
        return r;
    }
    static TMovieColor Tint(const QColor& colour, double amount) {
        TMovieColor r;
        const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
        for (int i = 0; i < 3; ++i) {
            r.Mul[i] = 1 - amount;
            r.Add[i] = amount * rgb[i];
        }
        return r;
    }
    static TMovieColor Lerp(const TMovieColor& a, const TMovieColor& b, double t) {
        TMovieColor r;
        for (int i = 0; i < 3; ++i) {
            r.Mul[i] = a.Mul[i] + (b.Mul[i] - a.Mul[i]) * t;
            r.Add[i] = a.Add[i] + (b.Add[i] - a.Add[i]) * t;
        }
        return r;
    }
    bool operator==(const TMovieColor& o) const {
        return std::equal(Mul, Mul + 3, o.Mul) && std::equal(Add, Add + 3, o.Add);
    }
};
