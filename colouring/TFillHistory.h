#pragma once

#include "FloodFill.h"
#include "TColor.h"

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

    // Keeps a fill's record; a fill that painted nothing is not a step.
    void Record(TColor oldColor, TFillSpans spans);
    // Paints the last fill's runs back in their old colour and forgets the
    // step; false, and nothing painted, when there is none or the runs do not
    // lie inside the 24-bit bitmap (it is not the page they were recorded on).
    bool Undo(QImage& bitmap);
    void Clear();

    int Count() const { return int(FSteps.size()); }
    qint64 Bytes() const { return FBytes; }

private:
    struct TStep {
        TColor OldColor;
        TFillSpans Spans;
    };
    static qint64 BytesOf(const TStep& step);
    static bool Fits(const QImage& bitmap, const TFillSpans& spans);
    void DropOldest();

    std::deque<TStep> FSteps;
    qint64 FBytes = 0;
};
