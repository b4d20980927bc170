/*
 * Turns SVG path data into a QPainterPath and a transform list into one QTransform. Both go
 * through a scanner that keeps a position in the text and skips spaces and commas between tokens.
 * For paths, a reader takes a command letter, reads that command's numbers and only then appends
 * to the path, so a faulty segment adds nothing. It carries the last command and control point
 * from segment to segment for the smooth curves, and arcs are converted to cubics.
 */
#include "TSvgPath.h"

#include <QtMath>
#include <cmath>

namespace {

// Keeps a reference to the text, so the string must outlive the scanner.
class TScanner {
public:
    explicit TScanner(const QString& s) : S(s) {}

    void SkipSeparators() {
        while (P < S.size() && (S[P].isSpace() || S[P] == u','))
            ++P;
    }
    bool AtEnd() {
        SkipSeparators();
        return P >= S.size();
    }
    // Moves past separators first, so P rests on the character returned; at the end the null QChar
    // matches no digit, sign or letter, which ends the callers' loops.
    QChar Peek() { return AtEnd() ? QChar() : S[P]; }
    QChar Take() { return AtEnd() ? QChar() : S[P++]; }
    bool NextIsNumber() {
        const QChar c = Peek();
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    // Takes the longest number from P on, so "1.5.5" reads as 1.5 and then .5. A lone sign or
    // point fails in the conversion, after P has moved.
    bool Number(double& out) {
        if (!NextIsNumber()) return false;
        const qsizetype start = P;
        if (S[P] == u'-' || S[P] == u'+') ++P;
        Digits();
        if (P < S.size() && S[P] == u'.') {
            ++P;
            Digits();
        }
        if (P < S.size() && (S[P] == u'e' || S[P] == u'E')) {
            // The exponent is taken only if a digit follows it; otherwise P stays on the "e",
            // which is left for the next read.
            qsizetype q = P + 1;
            if (q < S.size() && (S[q] == u'-' || S[q] == u'+')) ++q;
            if (q < S.size() && S[q].isDigit()) {
                P = q;
                Digits();
            }
        }
        bool ok = false;
        out = QStringView(S).mid(start, P - start).toDouble(&ok);
        return ok && std::isfinite(out);
    }
    // Arc flags may be written without separators ("a10 10 0 01 5 5").
    bool Flag(bool& out) {
        // Peek has skipped the separators, so P is on the flag itself and one step passes it: "01"
        // gives false, then true.
        const QChar c = Peek();
        if (c != u'0' && c != u'1') return false;
        out = c == u'1';
        ++P;
        return true;
    }

private:
    void Digits() {
        while (P < S.size() && S[P].isDigit())
            ++P;
    }
    const QString& S;
    qsizetype P = 0;
};

// Elliptical arc from the current point, as cubic segments of at most 90 degrees.
void ArcTo(QPainterPath& path, double rx, double ry, double phiDeg, bool large, bool sweep,
           QPointF to) {
    const QPointF from = path.currentPosition();
    rx = std::fabs(rx), ry = std::fabs(ry);
    // The steps below divide by both radii, so a zero one must leave here; equal end points fix no
    // ellipse.
    if (rx == 0 || ry == 0 || from == to) {
        path.lineTo(to);
        return;
    }
    const double phi = qDegreesToRadians(phiDeg), c = std::cos(phi), s = std::sin(phi);
    const double dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
    // Half the chord, turned into the ellipse's own axes, so that the centre can be found without
    // the rotation.
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    // Above 1 the radii are too short to span the chord and both grow by the root: radii of 5 over
    // a chord of 20 give lambda 4 and become 10.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding can take num just below zero when the radii barely reach, hence the clamp before
    // the root.
    double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two centres fit the chord, one on each side; the flags choose between them by the sign of k.
    if (large == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (from.x() + to.x()) / 2;
    const double cy = s * cx1 + c * cy1 + (from.y() + to.y()) / 2;
    const double t1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    // The difference of two angles may run the wrong way round; a full turn gives it the sign that
    // sweep asks for.
    double dt = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - t1;
    if (sweep && dt < 0)
        dt += 2 * M_PI;
    else if (!sweep && dt > 0)
        dt -= 2 * M_PI;
    // The small tolerance keeps rounding from adding a piece: a half turn gives 2, not 3.
    const int n = std::max(1, int(std::ceil(std::fabs(dt) / (M_PI / 2) - 1e-9)));
    // Handle length that fits a cubic to an arc of the unit circle; for a quarter turn it is about
    // 0.552.
    const double step = dt / n, alpha = 4.0 / 3.0 * std::tan(step / 4);
    // A point of the unit circle at angle t, moved by (ox, oy) turned a quarter, on the ellipse.
    auto point = [&](double t, double ox, double oy) {
        const double ex = std::cos(t) - oy, ey = std::sin(t) + ox;
        return QPointF(cx + c * rx * ex - s * ry * ey, cy + s * rx * ex + c * ry * ey);
    };
    for (int i = 0; i < n; ++i) {
        const double a = t1 + i * step, b = a + step;
        const QPointF p1 = point(a, alpha * std::cos(a), alpha * std::sin(a));
        const QPointF p2 = point(b, -alpha * std::cos(b), -alpha * std::sin(b));
        // The last piece ends on the given point itself, so rounding doesn't shift the start of
        // the next segment.
        path.cubicTo(p1, p2, i + 1 == n ? to : point(b, 0, 0));
    }
}

class TPathReader {
public:
    explicit TPathReader(const QString& d) : In(d) {}

    QPainterPath Read() {
        // Kept between rounds, so numbers without a new letter repeat the command: "L1 1 2 2"
        // draws two lines. Z reads no numbers, and repeating it on one would never advance, so
        // that case stops the loop.
        QChar cmd;
        while (!In.AtEnd()) {
            if (!In.NextIsNumber())
                cmd = In.Take();
            else if (cmd.isNull() || cmd.toUpper() == u'Z')
                break;
            if (!Segment(cmd)) break;
            // Further pairs after a move are lines, relative if the move was: "m1 1 2 2" moves,
            // then draws.
            if (cmd == u'M')
                cmd = u'L';
            else if (cmd == u'm')
                cmd = u'l';
        }
        return Path;
    }

private:
    bool Nums(double* v, int n) {
        for (int i = 0; i < n; ++i)
            if (!In.Number(v[i])) return false;
        return true;
    }
    // Relative points count from the path's current point, so a segment must work out all its
    // points before it appends anything.
    QPointF At(double x, double y, bool rel) const {
        return rel ? Path.currentPosition() + QPointF(x, y) : QPointF(x, y);
    }
    bool Segment(QChar cmd) {
        const bool rel = cmd.isLower();
        const QChar c = cmd.toUpper();
        double v[7];
        const QPointF cur = Path.currentPosition();
        if (c == u'Z') {
            Path.closeSubpath();
            // Last isn't updated here, but with the control point on the current point a following
            // S or T reflects to that same point.
            LastCtrl = Path.currentPosition();
            return true;
        }
        if (c == u'M' || c == u'L' || c == u'T') {
            if (!Nums(v, 2)) return false;
            const QPointF p = At(v[0], v[1], rel);
            if (c == u'M')
                Path.moveTo(p);
            else if (c == u'L')
                Path.lineTo(p);
            else {
                // The previous control point mirrored through the current point: (5, 5) through
                // (10, 0) gives (15, -5). After any other kind of curve or line the current point
                // itself serves.
                const QPointF q = Last == u'Q' || Last == u'T' ? 2 * cur - LastCtrl : cur;
                Path.quadTo(q, p);
                LastCtrl = q;
                Last = c;
                return true;
            }
            LastCtrl = p;
        } else if (c == u'H' || c == u'V') {
            if (!Nums(v, 1)) return false;
            const QPointF p = c == u'H' ? QPointF(rel ? cur.x() + v[0] : v[0], cur.y())
                                        : QPointF(cur.x(), rel ? cur.y() + v[0] : v[0]);
            Path.lineTo(p);
            LastCtrl = p;
        } else if (c == u'C' || c == u'S') {
            // S lacks the first control point, so the two later points are indexed from the end of
            // v to serve both commands.
            const int n = c == u'C' ? 6 : 4;
            if (!Nums(v, n)) return false;
            const QPointF c1 = c == u'C'
                                   ? At(v[0], v[1], rel)
                                   : (Last == u'C' || Last == u'S' ? 2 * cur - LastCtrl : cur);
            const QPointF c2 = At(v[n - 4], v[n - 3], rel), p = At(v[n - 2], v[n - 1], rel);
            Path.cubicTo(c1, c2, p);
            LastCtrl = c2;
        } else if (c == u'Q') {
            if (!Nums(v, 4)) return false;
            const QPointF q = At(v[0], v[1], rel), p = At(v[2], v[3], rel);
            Path.quadTo(q, p);
            LastCtrl = q;
        } else if (c == u'A') {
            bool large = false, sweep = false;
            if (!Nums(v, 3) || !In.Flag(large) || !In.Flag(sweep) || !Nums(v + 3, 2)) return false;
            ArcTo(Path, v[0], v[1], v[2], large, sweep, At(v[3], v[4], rel));
            LastCtrl = Path.currentPosition();
        } else {
            return false;
        }
        Last = c;
        return true;
    }

    TScanner In;
    QPainterPath Path;
    // Absolute position of the latest control point, or the end point after a segment without one.
    QPointF LastCtrl;
    // Upper-case letter of the last segment; null before the first.
    QChar Last;
};

// An unknown name or a wrong count of numbers gives the identity, so that item has no effect and
// the list goes on.
QTransform OneTransform(const QString& name, const double* v, int n) {
    QTransform t;
    if (name == u"matrix" && n == 6) return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (name == u"translate" && (n == 1 || n == 2))
        t.translate(v[0], n == 2 ? v[1] : 0);
    else if (name == u"scale" && (n == 1 || n == 2))
        t.scale(v[0], n == 2 ? v[1] : v[0]);
    else if (name == u"rotate" && (n == 1 || n == 3)) {
        // The call made last acts on points first: the pivot goes to the origin, the turn is made,
        // and the pivot goes back.
        if (n == 3) t.translate(v[1], v[2]);
        t.rotate(v[0]);
        if (n == 3) t.translate(-v[1], -v[2]);
    } else if (name == u"skewX" && n == 1)
        t.shear(std::tan(qDegreesToRadians(v[0])), 0);
    else if (name == u"skewY" && n == 1)
        t.shear(0, std::tan(qDegreesToRadians(v[0])));
    return t;
}

} // namespace

QPainterPath TSvgPath::Parse(const QString& d) {
    return TPathReader(d).Read();
}

// "a b c" in SVG means a applied last: each later item maps points first.
QTransform TSvgPath::ParseTransform(const QString& text) {
    QTransform result;
    TScanner in(text);
    while (!in.AtEnd()) {
        QString name;
        while (in.Peek().isLetter())
            name += in.Take();
        if (name.isEmpty() || in.Take() != u'(') break;
        double v[6];
        int n = 0;
        // Stops at six, the size of v; a seventh number then fails the bracket check and ends the
        // list.
        while (n < 6 && in.Number(v[n]))
            ++n;
        if (in.Take() != u')') break;
        // The left factor of a QTransform product acts first: "translate(10) scale(2)" takes x = 3
        // to 6, then to 16.
        result = OneTransform(name, v, n) * result;
    }
    return result;
}
