#pragma once

#include "FloodFill.h"
#include "TColor.h"

#include <QSize>
#include <QtGlobal>
#include <deque>

class QImage;

// What the fills of one page changed, newest last, so that each can be taken
// back: the runs a fill painted and the one colour they all had before (a
// surface fill starts on one colour and paints only pixels of it). A record
// costs its runs, never a copy of the page.
class TFillHistory {
public:
    // Steps kept; the oldest goes first when a fill would exceed either bound.
    static constexpr int Depth = 100;
    static constexpr qint64 MaxBytes = 64ll << 20;

    // Keeps a fill's record on a bitmap of `size`; a fill that painted nothing
    // is not a step.
    void Record(QSize size, TColor oldColor, TFillSpans spans);
    // Paints the last fill's runs back in their old colour and forgets the
    // step; false, and nothing painted, when there is none or the bitmap is
    // not a 24-bit one of the size the fill was made on (the page was made
    // anew at another size since: its history no longer applies).
    bool Undo(QImage& bitmap);
    void Clear();

    int Count() const { return int(FSteps.size()); }
    qint64 Bytes() const { return FBytes; }

private:
    struct TStep {
        QSize Size;
        TColor OldColor;
        TFillSpans Spans;
    };
    static qint64 BytesOf(const TStep& step);
    static bool Fits(const QImage& bitmap, const TStep& step);
    void DropOldest();

    std::deque<TStep> FSteps;
    qint64 FBytes = 0;
};
