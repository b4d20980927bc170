/*
 * Tests the figure chooser's page layout and hit test by calling TFigureChooser's static functions
 * directly, without making a widget. LayOut turns an area, the group of each figure and a figure
 * count into pages of cells and titles; that result is then fed to HitTest and PageOf. Pages and
 * figures are counted from 0 throughout. The expected cell numbers and page counts depend on the
 * group sizes in Book, so a change there moves most of the rows below.
 */
#include "TFigureChooser.h"
#include "TestMain.h"

#include <QSet>

// The chooser's pages and what a press on them picks, on the work areas of
// an 800 x 600, a 1024 x 768 and a 1920 x 1080 screen.
class TstChooser : public QObject {
    Q_OBJECT
private slots:
    void pagesHoldEveryFigureOnce_data();
    void pagesHoldEveryFigureOnce();
    void pressPicks_data();
    void pressPicks();
    void withoutNames();
};

namespace {

// A book of 130 figures in the five groups, as the shipped one is ordered.
std::vector<TFigureGroup> Book() {
    // One entry per figure, the index being the figure's number. The counts add up to 18 + 42 + 30
    // + 25 + 15 = 130, the figure count passed to LayOut, and the first animal is figure 18.
    std::vector<TFigureGroup> g;
    const std::pair<TFigureGroup, int> counts[] = {{TFigureGroup::Shapes, 18},
                                                   {TFigureGroup::Animals, 42},
                                                   {TFigureGroup::People, 30},
                                                   {TFigureGroup::Things, 25},
                                                   {TFigureGroup::Letters, 15}};
    for (auto [group, n] : counts)
        g.insert(g.end(), n, group);
    return g;
}

void AddSizes() {
    QTest::addColumn<QSize>("area");
    // A row is named after the screen, but its value is the smaller area the pages are laid out
    // in.
    QTest::newRow("800x600") << QSize(500, 375);
    QTest::newRow("1024x768") << QSize(640, 480);
    QTest::newRow("1920x1080") << QSize(900, 675);
}

} // namespace

void TstChooser::pagesHoldEveryFigureOnce_data() {
    AddSizes();
}

void TstChooser::pagesHoldEveryFigureOnce() {
    QFETCH(QSize, area);
    const std::vector<TFigureGroup> book = Book();
    const TChooserLayout l = TFigureChooser::LayOut(area, book, 130);
    QCOMPARE(int(l.Pages.size()), 3); // the same pages on every screen, only scaled
    // A cell is 48 pixels wide at width 500, with the fraction cut: 640 * 48 / 500 gives 61 and
    // 900 * 48 / 500 gives 86.
    QCOMPARE(l.Cell, area.width() * 48 / 500);
    QList<int> order;
    for (const TChooserPage& page : l.Pages) {
        QVERIFY(!page.Cells.empty());
        QVERIFY(!page.Titles.empty());
        QRegion used;
        for (const TChooserCell& c : page.Cells) {
            order << c.Figure;
            QVERIFY(QRect(QPoint(), area).contains(c.Rect));
            QVERIFY(c.Rect.bottom() < l.Prev.top()); // clear of the arrows' strip
            QVERIFY(!used.intersects(c.Rect));
            used += c.Rect;
            // Under its own group's title, the nearest one above it.
            const TChooserTitle* over = nullptr;
            // The last match wins, so this finds the nearest title only while Titles runs from top
            // to bottom.
            for (const TChooserTitle& t : page.Titles)
                if (t.Rect.bottom() < c.Rect.top()) over = &t;
            QVERIFY(over);
            QCOMPARE(over->Group, book[c.Figure]);
        }
        // Has to follow the loop over the cells, when used covers the whole page.
        for (const TChooserTitle& t : page.Titles)
            QVERIFY(!used.intersects(t.Rect));
    }
    QList<int> all;
    for (int f = 0; f < 130; ++f)
        all << f;
    // Comparing the sequence, not just the number, catches a figure that is missing, doubled or
    // out of order across pages.
    QCOMPARE(order, all);
    QCOMPARE(TFigureChooser::PageOf(l, 0), 0);
    QCOMPARE(TFigureChooser::PageOf(l, 129), 2);
}

void TstChooser::pressPicks_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("at"); // as a fraction of the area
    // The hit kind as a number: 0 nothing to pick, 1 a figure, 2 the arrow back, 3 the arrow on.
    // Figure is -1 for all but kind 1.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("figure");
    const QSize sizes[] = {{500, 375}, {640, 480}, {900, 675}};
    for (QSize s : sizes) {
        const QByteArray n = QByteArray::number(s.width()) + "x" + QByteArray::number(s.height());
        // Page 1: "Şekiller", 18 figures in two rows of ten, then "Hayvanlar".
        QTest::newRow(n + " first cell") << s << 0 << QPointF(0.07, 0.16) << 1 << 0;
        QTest::newRow(n + " tenth cell") << s << 0 << QPointF(0.93, 0.16) << 1 << 9;
        // At width 500 this is x 130, in the third column, so the figure is 10 + 2 = 12.
        QTest::newRow(n + " second row") << s << 0 << QPointF(0.26, 0.29) << 1 << 12;
        // With 18 shapes the second row ends after its eighth cell, and its tenth place is empty.
        QTest::newRow(n + " after the last shape") << s << 0 << QPointF(0.93, 0.29) << 0 << -1;
        QTest::newRow(n + " a title") << s << 0 << QPointF(0.5, 0.40) << 0 << -1;
        QTest::newRow(n + " first animal") << s << 0 << QPointF(0.07, 0.51) << 1 << 18;
        QTest::newRow(n + " next page") << s << 0 << QPointF(0.95, 0.94) << 3 << -1;
        QTest::newRow(n + " no page before") << s << 0 << QPointF(0.05, 0.94) << 0 << -1;
        QTest::newRow(n + " page before") << s << 1 << QPointF(0.05, 0.94) << 2 << -1;
        QTest::newRow(n + " no page after") << s << 2 << QPointF(0.95, 0.94) << 0 << -1;
        QTest::newRow(n + " the margin") << s << 0 << QPointF(0.005, 0.16) << 0 << -1;
    }
}

void TstChooser::pressPicks() {
    QFETCH(QSize, area);
    QFETCH(int, page);
    QFETCH(QPointF, at);
    QFETCH(int, kind);
    QFETCH(int, figure);
    const TChooserLayout l = TFigureChooser::LayOut(area, Book(), 130);
    // The fraction is cut, so the margin row's 0.005 of 500 becomes x 2.
    const QPoint p(int(at.x() * area.width()), int(at.y() * area.height()));
    const TChooserHit hit = TFigureChooser::HitTest(l, page, p);
    QCOMPARE(int(hit.Kind), kind);
    QCOMPARE(hit.Figure, figure);
}

void TstChooser::withoutNames() {
    const TChooserLayout l = TFigureChooser::LayOut(QSize(500, 375), {}, 130);
    int cells = 0;
    for (const TChooserPage& page : l.Pages) {
        QVERIFY(page.Titles.empty());
        cells += int(page.Cells.size());
    }
    QCOMPARE(cells, 130);
    // Without a title row the first cell moves up far enough for this point to hit it.
    QCOMPARE(TFigureChooser::HitTest(l, 0, QPoint(30, 30)).Figure, 0);
    // The same point on a page number beyond the last must miss instead of reading past Pages.
    QCOMPARE(TFigureChooser::HitTest(l, 7, QPoint(30, 30)).Kind, TChooserHit::Outside);
}

PLATFORM_TEST_MAIN(TstChooser)
#include "tst_chooser.moc"
