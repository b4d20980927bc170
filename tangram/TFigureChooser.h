#pragma once

#include "TFigureNames.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// The figure chooser's pages: every figure as a small cell, grouped under its
// group's title, in the book's order, as many rows a page as fit above the
// strip with the page arrows. A group that goes on to the next page has its
// title again at that page's top; a title never ends a page.
struct TChooserCell {
    int Figure = 0;
    QRect Rect;
};

struct TChooserTitle {
    TFigureGroup Group = TFigureGroup::Shapes;
    QRect Rect;
};

struct TChooserPage {
    std::vector<TChooserTitle> Titles;
    std::vector<TChooserCell> Cells;
};

struct TChooserLayout {
    QSize Area;
    int Cell = 0; // side of a cell, pixels
    std::vector<TChooserPage> Pages;
    QRect Prev, Next, PageText; // the strip at the bottom
};

struct TChooserHit {
    enum TKind { Outside, OnFigure, PrevPage, NextPage };
    TKind Kind = Outside;
    int Figure = -1;
};

class TFigureChooser {
public:
    // Groups: one per figure; empty when the figures have no names, which
    // puts them all in one group without a title.
    static TChooserLayout LayOut(QSize Area, const std::vector<TFigureGroup>& Groups,
                                 int FigureCount);
    // What a press at Point on Page hits. The arrows count only where they
    // lead somewhere: the first page has no previous one.
    static TChooserHit HitTest(const TChooserLayout& Layout, int Page, QPoint Point);
    // The page that shows Figure.
    static int PageOf(const TChooserLayout& Layout, int Figure);
};
