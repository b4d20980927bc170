/*
 * Packs the figures into pages of square cells and looks places up in the result. LayOut takes its
 * sizes from Metrics, then moves a TCursor down the page, adding titles and rows and opening a new
 * page when the next row would run below Bottom. HitTest and PageOf only read the finished layout,
 * so a new area or group list needs a new LayOut first.
 */
#include "TFigureChooser.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes in a unit of a hundredth of the width of a 4:3 area, so the pages are
// the same on every screen, only larger or smaller.
struct TMetrics {
    int Margin, Title, Strip, Cell, Columns, Bottom;
};

// The tighter side sets the unit. For 800 x 600, u is 8: margin 16, title 48, strip 72, ten
// columns of 768 / 10 = 76 pixels, Bottom 528. A wider area gains columns rather than larger
// cells.
TMetrics Metrics(QSize area) {
    const double u = std::min(area.width() / 100.0, area.height() / 75.0);
    TMetrics m;
    m.Margin = std::max(1, int(std::lround(2 * u)));
    m.Title = std::max(1, int(std::lround(6 * u)));
    m.Strip = std::max(1, int(std::lround(9 * u)));
    const int inner = std::max(1, area.width() - 2 * m.Margin);
    // Counted in units, not pixels, so rounding the margin never costs a column.
    m.Columns = std::max(1, int((area.width() / u - 4) / 9.6 + 1e-9));
    m.Cell = std::max(1, inner / m.Columns);
    m.Bottom = area.height() - m.Strip;
    return m;
}

// Refers to the metrics and to the layout being filled. NewPage must run before Page is used,
// since back() needs a page.
struct TCursor {
    const TMetrics& M;
    TChooserLayout& L;
    int Y = 0;

    TChooserPage& Page() { return L.Pages.back(); }
    void NewPage() {
        L.Pages.emplace_back();
        Y = M.Margin;
    }
    bool Fits(int height) const { return Y + height <= M.Bottom; }
    void Title(TFigureGroup g) {
        Page().Titles.push_back({g, QRect(M.Margin, Y, M.Cell * M.Columns, M.Title)});
        Y += M.Title;
    }
};

} // namespace

TChooserLayout TFigureChooser::LayOut(QSize Area, const std::vector<TFigureGroup>& Groups,
                                      int FigureCount) {
    const TMetrics m = Metrics(Area);
    TChooserLayout layout;
    layout.Area = Area;
    layout.Cell = m.Cell;
    TCursor at{m, layout};
    at.NewPage();
    // Any count other than one group per figure gives the single untitled group.
    const bool titled = int(Groups.size()) == FigureCount;
    int f = 0;
    while (f < FigureCount) {
        const TFigureGroup group = titled ? Groups[f] : TFigureGroup::Shapes;
        int end = f;
        while (end < FigureCount && (!titled || Groups[end] == group))
            ++end;
        const int title = titled ? m.Title : 0;
        // A title needs room for one row below it, so both move on together. An empty page takes
        // them even when it is too short, or a blank page would be left behind.
        if (!at.Page().Cells.empty() && !at.Fits(title + m.Cell)) at.NewPage();
        if (titled) at.Title(group);
        for (int row = f; row < end; row += m.Columns) {
            if (!at.Fits(m.Cell) && !at.Page().Cells.empty()) {
                at.NewPage();
                if (titled) at.Title(group);
            }
            for (int k = row; k < std::min(end, row + m.Columns); ++k)
                at.Page().Cells.push_back(
                    {k, QRect(m.Margin + (k - row) * m.Cell, at.Y, m.Cell, m.Cell)});
            at.Y += m.Cell;
        }
        f = end;
    }
    // For 800 x 600, side is 56 and y is 536: Prev covers x 16 to 127, Next starts at 672, and
    // PageText fills the 544 pixels between. QRect::right() is the last pixel inside, hence the +
    // 1 and - 1.
    const int side = m.Strip - m.Margin;
    const int y = Area.height() - m.Strip + m.Margin / 2;
    layout.Prev = QRect(m.Margin, y, 2 * side, side);
    layout.Next = QRect(Area.width() - m.Margin - 2 * side, y, 2 * side, side);
    layout.PageText =
        QRect(layout.Prev.right() + 1, y, layout.Next.left() - layout.Prev.right() - 1, side);
    return layout;
}

TChooserHit TFigureChooser::HitTest(const TChooserLayout& Layout, int Page, QPoint Point) {
    if (Page < 0 || Page >= int(Layout.Pages.size())) return {};
    for (const TChooserCell& c : Layout.Pages[Page].Cells)
        if (c.Rect.contains(Point)) return {TChooserHit::OnFigure, c.Figure};
    if (Page > 0 && Layout.Prev.contains(Point)) return {TChooserHit::PrevPage};
    if (Page + 1 < int(Layout.Pages.size()) && Layout.Next.contains(Point))
        return {TChooserHit::NextPage};
    return {};
}

// A figure on no page, such as -1, gives the first page.
int TFigureChooser::PageOf(const TChooserLayout& Layout, int Figure) {
    for (size_t p = 0; p < Layout.Pages.size(); ++p)
        for (const TChooserCell& c : Layout.Pages[p].Cells)
            if (c.Figure == Figure) return int(p);
    return 0;
}
