/*
 * Checks tangram figures on a live TTangram board and returns the problems as text. CheckFigure
 * loads a figure, tests where its target parts lie and how they overlap and join, and if nothing
 * is wrong replays the solution in many drop orders through the board's mouse handling. The
 * methods share FBoard, whose state a check changes, and FSolvedEvents, which the board's callback
 * counts up. CheckDistinct works on silhouettes alone and finds those equal up to turning,
 * mirroring and shifting.
 */
#include "TFigureChecker.h"

#include "TSegment.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace {

using TPolygon = std::vector<std::pair<double, double>>;

TPolygon ToPolygon(const TPiece& p) {
    TPolygon out;
    for (int k = 0; k < p.PointCount; ++k)
        out.push_back({double(p.ScreenPoints[k].X), double(p.ScreenPoints[k].Y)});
    return out;
}

// Shoelace formula, where the sign gives the winding: the corners (0,0), (1,0), (1,1), (0,1) give
// +1 and the reverse order gives -1.
double SignedArea(const TPolygon& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& [x1, y1] = p[i];
        const auto& [x2, y2] = p[(i + 1) % p.size()];
        a += x1 * y2 - x2 * y1;
    }
    return a / 2;
}

// Area shared by two convex polygons (Sutherland-Hodgman clipping).
double CommonArea(TPolygon Subject, TPolygon Clip) {
    // The clip polygon must have positive area so that its inside is where side is not negative.
    if (SignedArea(Clip) < 0) std::reverse(Clip.begin(), Clip.end());
    for (size_t i = 0; i < Clip.size() && !Subject.empty(); ++i) {
        const auto [ax, ay] = Clip[i];
        const auto [bx, by] = Clip[(i + 1) % Clip.size()];
        auto side = [&](const std::pair<double, double>& p) {
            return (bx - ax) * (p.second - ay) - (by - ay) * (p.first - ax);
        };
        TPolygon out;
        for (size_t j = 0; j < Subject.size(); ++j) {
            const auto& p = Subject[j];
            const auto& q = Subject[(j + 1) % Subject.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                // Fraction of the way from p to q where the clip edge is crossed: sp = 3 and sq =
                // -1 give 0.75. The signs differ here, so the divisor cannot be zero.
                const double t = sp / (sp - sq);
                out.push_back(
                    {p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
            }
        }
        Subject = out;
    }
    return Subject.size() < 3 ? 0 : std::abs(SignedArea(Subject));
}

TSegment Edge(const TPiece& p, int k) {
    return {p.ScreenPoints[k == 0 ? p.PointCount - 1 : k - 1], p.ScreenPoints[k]};
}

// Joined along a stretch of outline, not only at a corner: some pair of
// edges lies on one line and overlaps with positive length.
bool Joined(const TPiece& a, const TPiece& b) {
    for (int i = 0; i < a.PointCount; ++i)
        for (int j = 0; j < b.PointCount; ++j) {
            bool touching = false, parallel = false;
            if (SegmentsMeet(Edge(a, i), Edge(b, j), touching, parallel) && parallel &&
                CollinearOverlap(Edge(a, i), Edge(b, j)))
                return true;
        }
    return false;
}

} // namespace

// Takes over the board's OnSolved. The handler captures this, so the board must not fire it after
// the checker is gone.
TFigureChecker::TFigureChecker(TTangram& Board) : FBoard(Board) {
    FBoard.OnSolved = [this](QObject*) { ++FSolvedEvents; };
}

TPlayArea TFigureChecker::Area() const {
    return {double(FBoard.TrayLeft) / FBoard.GridUnit, double(FBoard.height()) / FBoard.GridUnit};
}

TSilhouette TFigureChecker::Silhouette() const {
    TSilhouette out;
    for (const TPiece& t : FBoard.Targets) {
        std::vector<TPoint> poly;
        for (int k = 0; k < t.PointCount; ++k)
            poly.push_back(
                {t.ScreenPoints[k].X / FBoard.GridUnit, t.ScreenPoints[k].Y / FBoard.GridUnit});
        out.push_back(poly);
    }
    return out;
}

QStringList TFigureChecker::CheckFigure(int Index, int OrderStride) {
    FBoard.FigureIndex = Index;
    FBoard.SetupFigure();
    QStringList problems;
    if (FBoard.Targets.size() != FBoard.Pieces.size())
        problems << QStringLiteral("%1 parts for %2 pieces")
                        .arg(FBoard.Targets.size())
                        .arg(FBoard.Pieces.size());
    problems << CheckPlacement() << CheckOverlapAndJoin();
    if (problems.isEmpty()) {
        const QString order = CheckOrders(OrderStride);
        if (!order.isEmpty()) problems << order;
    }
    return problems;
}

QStringList TFigureChecker::CheckPlacement() const {
    QStringList problems;
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (size_t i = 0; i < FBoard.Targets.size(); ++i) {
        const TPiece& t = FBoard.Targets[i];
        for (int k = 0; k < t.PointCount; ++k) {
            const TPoint& c = t.ScreenPoints[k];
            if (c.X < 0 || c.X >= FBoard.TrayLeft || c.Y < 0 || c.Y >= FBoard.height())
                problems << QStringLiteral("part %1 leaves the play area at (%2, %3)")
                                .arg(i + 1)
                                .arg(c.X)
                                .arg(c.Y);
            x0 = std::min(x0, c.X), x1 = std::max(x1, c.X), y0 = std::min(y0, c.Y),
            y1 = std::max(y1, c.Y);
        }
    }
    const double g = FBoard.GridUnit;
    const TPlayArea a = Area();
    // Distance of the bounding box's middle from the area's middle. With a GridUnit of 10, a box
    // from 100 to 310 in an area 40 wide gives 20.5 - 20 = 0.5.
    const double dx = (x0 + x1) / 2.0 / g - a.Width / 2, dy = (y0 + y1) / 2.0 / g - a.Height / 2;
    if (std::abs(dx) > CentreSlack || std::abs(dy) > CentreSlack)
        problems << QStringLiteral("off centre by (%1, %2) grid units").arg(dx).arg(dy);
    if (x0 / g < Margin || y0 / g < Margin || a.Width - x1 / g < Margin ||
        a.Height - y1 / g < Margin)
        problems << "closer than the margin to the play area's edge";
    return problems;
}

QStringList TFigureChecker::CheckOverlapAndJoin() const {
    QStringList problems;
    const std::vector<TPiece>& parts = FBoard.Targets;
    const int n = int(parts.size());
    // Disjoint sets: group[i] points to another member of its set, and a part that points to
    // itself stands for the whole set.
    std::vector<int> group(n);
    std::iota(group.begin(), group.end(), 0);
    auto root = [&](int i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            if (CommonArea(ToPolygon(parts[a]), ToPolygon(parts[b])) > 1e-6)
                problems << QStringLiteral("parts %1 and %2 overlap").arg(a + 1).arg(b + 1);
            if (Joined(parts[a], parts[b])) group[root(a)] = root(b);
        }
    // One shared root means one connected figure. If 1-2 and 3-4 are joined but nothing links the
    // pairs, part 3 is reported and the search ends.
    for (int a = 1; a < n; ++a)
        if (root(a) != root(0)) {
            problems
                << QStringLiteral("part %1 is not joined to part 1 along the outline").arg(a + 1);
            break;
        }
    return problems;
}

QString TFigureChecker::CheckOrders(int OrderStride) {
    FBoard.ShowSolution();
    // Copied before any reset, because SolveInOrder resets the pieces and needs these solved
    // positions for each drop.
    const std::vector<TPiece> solved = FBoard.Pieces;
    std::vector<int> order(FBoard.Pieces.size());
    std::iota(order.begin(), order.end(), 0);
    int n = 0;
    bool more = true;
    while (more) {
        // next_permutation overwrites order and returns false after the last one, so the order to
        // try is saved first.
        std::vector<int> current = order;
        more = std::next_permutation(order.begin(), order.end());
        // Tries each OrderStride-th order and also the very last. With seven pieces and a stride
        // of 100, 51 of the 5040 orders fall on the stride and the last makes 52. The stride must
        // not be zero.
        if (n++ % OrderStride != 0 && more) continue;
        const QString problem = SolveInOrder(solved, current);
        if (!problem.isEmpty()) {
            FBoard.ResetPieces();
            return problem;
        }
    }
    FBoard.ResetPieces();
    return {};
}

// Drops each piece exactly on its own part through the board's own mouse
// handling, in the given order.
QString TFigureChecker::SolveInOrder(const std::vector<TPiece>& Solved,
                                     const std::vector<int>& Order) {
    FBoard.ResetPieces();
    FSolvedEvents = 0;
    QString orderText;
    for (int i : Order)
        orderText += QString::number(i + 1);
    for (size_t k = 0; k < Order.size(); ++k) {
        const int i = Order[k];
        AssignPiece(FBoard.Pieces[i], Solved[i]);
        // Puts the piece in hand at its solved place, so that MouseDown on its pivot acts as the
        // drop.
        FBoard.Pieces[i].Carried = true;
        FBoard.Selected = i;
        const TPoint at = Solved[i].ScreenPivot;
        FBoard.MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
        // A piece still selected after the click was not accepted.
        if (FBoard.Selected != -1) {
            FBoard.Selected = -1;
            return QStringLiteral("order %1: piece %2 refused on its own part")
                .arg(orderText)
                .arg(i + 1);
        }
        // The event must come once, with the last drop; one that comes early fails just as a
        // missing one does.
        if (FSolvedEvents != (k + 1 == Order.size() ? 1 : 0))
            return QStringLiteral("order %1: %2 solved events after %3 drops")
                .arg(orderText)
                .arg(FSolvedEvents)
                .arg(k + 1);
    }
    return {};
}

namespace {

// Quarter-cell samples of a silhouette, in sixths of a grid unit.
std::vector<std::pair<int, int>> Samples(const TSilhouette& S) {
    std::vector<std::pair<int, int>> out;
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const auto& p : S)
        for (const TPoint& c : p)
            x0 = std::min(x0, c.X), x1 = std::max(x1, c.X), y0 = std::min(y0, c.Y),
            y1 = std::max(y1, c.Y);
    // One point in each of the four triangles cut by the cell's diagonals. None lies on a grid
    // line or such a diagonal, so edges along those never pass through a sample.
    static const int dx[4] = {3, 5, 3, 1}, dy[4] = {1, 3, 5, 3};
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            for (int k = 0; k < 4; ++k) {
                const int px = 6 * x + dx[k], py = 6 * y + dy[k];
                for (const auto& poly : S) {
                    int sign = 0;
                    bool in = true;
                    for (size_t i = 0; i < poly.size() && in; ++i) {
                        const TPoint& a = poly[i];
                        const TPoint& b = poly[(i + 1) % poly.size()];
                        const int64_t c = int64_t(6 * b.X - 6 * a.X) * (py - 6 * a.Y) -
                                          int64_t(px - 6 * a.X) * (6 * b.Y - 6 * a.Y);
                        // Inside a convex polygon the cross products share one sign, whichever way
                        // it winds. Zero is ignored, so a point on an edge counts as inside.
                        const int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
                        if (s != 0 && sign != 0 && s != sign) in = false;
                        if (s != 0) sign = s;
                    }
                    if (in) {
                        out.push_back({px, py});
                        break;
                    }
                }
            }
    return out;
}

// Builds the eight turned and mirrored variants, moves each to the origin, sorts it and keeps the
// smallest, so equal shapes get equal keys whatever their pose. Size is not evened out.
std::vector<std::pair<int, int>> Canonical(const std::vector<std::pair<int, int>>& In) {
    std::vector<std::pair<int, int>> best;
    for (int turn = 0; turn < 4; ++turn)
        for (int mirror = 0; mirror < 2; ++mirror) {
            std::vector<std::pair<int, int>> s;
            int mx = INT32_MAX, my = INT32_MAX;
            for (auto [x, y] : In) {
                if (mirror) x = -x;
                // Each quarter turn maps (15, 7) to (-7, 15); make_pair takes both old values
                // before either is overwritten.
                for (int t = 0; t < turn; ++t)
                    std::tie(x, y) = std::make_pair(-y, x);
                s.push_back({x, y});
            }
            for (auto [x, y] : s)
                mx = std::min(mx, x), my = std::min(my, y);
            // Shifts by whole cells to keep each point's place within its cell. floor matters
            // below zero: mx = -7 gives cx = -12 and puts the point at 5, while integer division
            // would give -6 and leave it at -1.
            const int cx = 6 * int(std::floor(mx / 6.0)), cy = 6 * int(std::floor(my / 6.0));
            for (auto& [x, y] : s)
                x -= cx, y -= cy;
            // Points arrive in an order that depends on the pose, so unsorted lists of the same
            // shape would not match.
            std::sort(s.begin(), s.end());
            if (best.empty() || s < best) best = s;
        }
    return best;
}

} // namespace

QStringList TFigureChecker::CheckDistinct(const std::vector<TSilhouette>& Silhouettes,
                                          const QStringList& Names) {
    QStringList problems;
    std::vector<std::vector<std::pair<int, int>>> keys;
    // Keys are built once per figure, so each pair below costs just a list comparison.
    for (const TSilhouette& s : Silhouettes)
        keys.push_back(Canonical(Samples(s)));
    for (size_t a = 0; a < keys.size(); ++a)
        for (size_t b = a + 1; b < keys.size(); ++b)
            if (keys[a] == keys[b])
                problems << QStringLiteral("figures %1 (%2) and %3 (%4) are alike")
                                .arg(a + 1)
                                .arg(Names.value(a))
                                .arg(b + 1)
                                .arg(Names.value(b));
    return problems;
}
