/*
 * Shows the figures as pages of small silhouettes over its parent panel and reports a choice
 * through OnPick or a dismissal through OnClose. The constructor copies the outlines from the
 * board once; TFigureChooser computes the layout for the current size, and painting and hit
 * testing both read that same layout, so what is clicked is what is drawn. Open selects the page
 * of the current figure, and page changes go through SetPage, which clamps them.
 */
#include "TChooserView.h"

#include "TApplication.h"
#include "TTangram.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor Backdrop(0x33, 0x33, 0x33);
const QColor CellColour(0x4A, 0x4A, 0x4A);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor StarColour(0xFF, 0xC8, 0x00);

QFont PanelFont(int pixels) {
    QFont font(QStringLiteral("Andika"));
    font.setBold(true);
    // Qt needs a pixel size above zero, and a very small layout can round down to 0.
    font.setPixelSize(std::max(1, pixels));
    return font;
}

} // namespace

QPolygonF StarOutline(QPointF Centre, double Radius) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? Radius * 0.45 : Radius;
        // Ten points 36 degrees apart, starting straight up because y grows downwards, alternate
        // between tip and notch. With a radius of 10 the first is (0, -10) and the second, at 4.5,
        // about (2.6, -3.6) from the centre.
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << Centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

TChooserView::TChooserView(QWidget* Panel, const TTangram& Board,
                           const std::vector<TFigureGroup>& Groups)
    : QWidget(Panel), FGroups(Groups) {
    // Qt no longer clears the background with this set, so PaintPage has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FSilhouettes.resize(Board.FigureCount);
    FBounds.resize(Board.FigureCount);
    for (int f = 0; f < Board.FigureCount; ++f) {
        for (const TPiece& part : Board.FigureParts(f)) {
            QPolygonF outline;
            for (int i = 0; i < part.PointCount; ++i)
                outline << QPointF(part.ScreenPoints[i].X, part.ScreenPoints[i].Y);
            FSilhouettes[f].push_back(outline);
            FBounds[f] |= outline.boundingRect();
        }
        // The largest side over all figures becomes the common divisor of the drawing scale in
        // PaintCell.
        FLargest = std::max({FLargest, FBounds[f].width(), FBounds[f].height()});
    }
    FSolved.assign(Board.FigureCount, false);
    setGeometry(0, 0, Panel->width(), Panel->height());
    Panel->installEventFilter(this);
    hide();
}

// The chooser covers the work area whatever size the window gives it.
bool TChooserView::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget() && Event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    return false;
}

void TChooserView::resizeEvent(QResizeEvent*) {
    FLayout = TFigureChooser::LayOut(size(), FGroups, int(FSilhouettes.size()));
    // A larger area may need fewer pages, so the page is pulled back into range; without pages it
    // is 0.
    FPage = std::clamp(FPage, 0, std::max(0, int(FLayout.Pages.size()) - 1));
}

void TChooserView::Open(int Current) {
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout may be
    // out of date here, and PageOf needs the right one before show.
    if (FLayout.Area != size())
        FLayout = TFigureChooser::LayOut(size(), FGroups, int(FSilhouettes.size()));
    FCurrent = Current;
    FPage = TFigureChooser::PageOf(FLayout, Current);
    // A part of a wheel notch left from the last time must not count towards the first turn now.
    FWheelRest = 0;
    raise();
    show();
    update();
}

void TChooserView::Close() {
    // Closing twice calls OnClose only once.
    if (!isVisible()) return;
    hide();
    if (OnClose) OnClose();
}

void TChooserView::SetSolved(const std::vector<bool>& Solved) {
    FSolved = Solved;
    // The list is fitted to the number of figures: missing entries count as unsolved, surplus ones
    // are dropped.
    FSolved.resize(FSilhouettes.size(), false);
    update();
}

void TChooserView::SetPage(int Page) {
    const int page = std::clamp(Page, 0, std::max(0, int(FLayout.Pages.size()) - 1));
    if (page == FPage) return;
    FPage = page;
    update();
}

void TChooserView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPage(painter);
}

void TChooserView::PaintPage(QPainter& Painter) const {
    Painter.fillRect(QRect(QPoint(), FLayout.Area), Backdrop);
    // Without any pages only the backdrop is drawn, as FPage is 0 and there is nothing to index.
    if (FPage >= int(FLayout.Pages.size())) return;
    Painter.setRenderHint(QPainter::Antialiasing);
    const TChooserPage& page = FLayout.Pages[FPage];
    for (const TChooserTitle& t : page.Titles) {
        Painter.setFont(PanelFont(t.Rect.height() * 62 / 100));
        Painter.setPen(Yellow);
        Painter.drawText(t.Rect.adjusted(FLayout.Cell / 10, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, TFigureNames::GroupTitle(t.Group));
    }
    for (const TChooserCell& c : page.Cells)
        PaintCell(Painter, c);
    PaintStrip(Painter);
}

// One scale for every figure, the largest filling its cell: figures keep the
// sizes they have on the board, relative to each other.
void TChooserView::PaintCell(QPainter& Painter, const TChooserCell& Cell) const {
    const QRectF box = QRectF(Cell.Rect).adjusted(2, 2, -2, -2);
    const double radius = box.width() / 8;
    Painter.setPen(Cell.Figure == FCurrent ? QPen(Yellow, std::max(2.0, box.width() / 16))
                                           : Qt::NoPen);
    Painter.setBrush(CellColour);
    Painter.drawRoundedRect(box, radius, radius);
    // A cell of 104 pixels leaves a box of 100; with a largest side of 400 the scale is 100 * 0.84
    // / 400 = 0.21, so a figure 200 wide is drawn 42 wide.
    const double scale = std::min(box.width(), box.height()) * 0.84 / FLargest;
    const QRectF& bounds = FBounds[Cell.Figure];
    Painter.save();
    // The steps take effect from the last to the first: the figure's centre moves to the origin,
    // is scaled there, then moves to the middle of the box.
    Painter.translate(box.center());
    Painter.scale(scale, scale);
    Painter.translate(-bounds.center());
    // A hairline of the fill closes the seams antialiasing leaves between parts.
    QPen seam(Qt::white, 1.0);
    // A cosmetic pen keeps its one pixel width whatever the scale; otherwise the line would shrink
    // with the figure.
    seam.setCosmetic(true);
    Painter.setPen(seam);
    Painter.setBrush(Qt::white);
    for (const QPolygonF& part : FSilhouettes[Cell.Figure])
        Painter.drawPolygon(part);
    // The star below is placed in widget pixels, so the figure's transform has to be gone first.
    Painter.restore();
    if (Cell.Figure < int(FSolved.size()) && FSolved[Cell.Figure]) {
        const double r = box.width() / 6;
        Painter.setPen(QPen(QColor(0x80, 0x50, 0x00), std::max(1.0, r / 6)));
        Painter.setBrush(StarColour);
        // The centre lies 1.1 radii in from the corner, which leaves the upper tip a tenth of a
        // radius below the top edge.
        Painter.drawPolygon(StarOutline(box.topRight() + QPointF(-r * 1.1, r * 1.1), r));
    }
}

void TChooserView::PaintStrip(QPainter& Painter) const {
    const int pages = int(FLayout.Pages.size());
    Painter.setFont(PanelFont(FLayout.PageText.height() * 55 / 100));
    Painter.setPen(Qt::white);
    Painter.drawText(FLayout.PageText, Qt::AlignCenter,
                     QStringLiteral("%1 / %2").arg(FPage + 1).arg(pages));
    const auto arrow = [&](const QRect& r, bool left) {
        // Cutting a quarter of the width from either side makes a circle when the rectangle is
        // twice as wide as high: 80 by 40 leaves 40 by 40.
        const QRectF b = QRectF(r).adjusted(r.width() / 4.0, 0, -r.width() / 4.0, 0);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(0xFE, 0xDE, 0x58));
        Painter.drawEllipse(b);
        const double s = b.height() / 4;
        const QPointF c = b.center();
        QPolygonF tri;
        if (left)
            tri << c + QPointF(-s, 0) << c + QPointF(s * 0.7, -s) << c + QPointF(s * 0.7, s);
        else
            tri << c + QPointF(s, 0) << c + QPointF(-s * 0.7, -s) << c + QPointF(-s * 0.7, s);
        Painter.setBrush(QColor(0x0A, 0x50, 0xA1));
        Painter.drawPolygon(tri);
    };
    // An arrow appears only when there is a page in its direction.
    if (FPage > 0) arrow(FLayout.Prev, true);
    if (FPage + 1 < pages) arrow(FLayout.Next, false);
}

void TChooserView::mousePressEvent(QMouseEvent* Event) {
    const QPoint at = Event->position().toPoint();
    TApplication::Instance().Guard([&] {
        const TChooserHit hit = TFigureChooser::HitTest(FLayout, FPage, at);
        switch (hit.Kind) {
        case TChooserHit::OnFigure:
            // Hides directly instead of through Close, so a pick does not also call OnClose; the
            // view is already hidden when OnPick runs.
            hide();
            if (OnPick) OnPick(hit.Figure);
            break;
        case TChooserHit::PrevPage:
            // On the first page SetPage clamps this back to 0 and nothing changes; the last page
            // is held in the same way.
            SetPage(FPage - 1);
            break;
        case TChooserHit::NextPage:
            SetPage(FPage + 1);
            break;
        case TChooserHit::Outside:
            Close();
            break;
        }
    });
}

void TChooserView::wheelEvent(QWheelEvent* Event) {
    FWheelRest += Event->angleDelta().y();
    // One notch is 120 units, and finer wheels send less at a time, so the rest is carried over:
    // three steps of 50 make 150, which turns one page and keeps 30. Division rounds towards zero,
    // so both directions behave alike; a positive turn goes back a page.
    const int notches = FWheelRest / 120;
    FWheelRest -= notches * 120;
    if (notches) SetPage(FPage - notches);
    Event->accept();
}
