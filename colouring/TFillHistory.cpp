/*
 * Keeps fills as steps in a deque, with a running total of their cost in bytes. Record adds at the
 * back and trims from the front, while Undo repaints and removes the newest. FBytes must stay the
 * sum of BytesOf over FSteps, so every change to the deque goes with one to the total.
 */
#include "TFillHistory.h"

#include <QImage>
#include <cstring>

namespace {

// Writes one colour over n pixels, four at a time where it can: the largest
// fills are long runs.
void PutRun(uchar* p, int n, const uchar (&block)[12]) {
    // Ten pixels take two copies of 12 bytes, then two of 3.
    for (; n >= 4; n -= 4, p += 12)
        std::memcpy(p, block, 12);
    for (; n > 0; --n, p += 3)
        std::memcpy(p, block, 3);
}

} // namespace

void TFillHistory::Record(QSize size, TColor oldColor, TFillSpans spans) {
    if (spans.empty()) return;
    spans.shrink_to_fit();
    FSteps.push_back({size, oldColor, std::move(spans)});
    FBytes += BytesOf(FSteps.back());
    // The newest step stays even if it alone exceeds MaxBytes.
    while (Count() > Depth || (FBytes > MaxBytes && Count() > 1))
        DropOldest();
}

bool TFillHistory::Undo(QImage& bitmap) {
    if (FSteps.empty() || !Fits(bitmap, FSteps.back())) return false;
    const TStep& step = FSteps.back();
    uchar block[12];
    for (int i = 0; i < 12; i += 3) {
        block[i] = uchar(RedOf(step.OldColor));
        block[i + 1] = uchar(GreenOf(step.OldColor));
        block[i + 2] = uchar(BlueOf(step.OldColor));
    }
    // X2 is exclusive: X1 = 5, X2 = 8 writes three pixels from byte 15 of the row.
    for (const TFillSpan& s : step.Spans)
        PutRun(bitmap.scanLine(s.Y) + s.X1 * 3, s.X2 - s.X1, block);
    // Comes before pop_back, which destroys what step refers to.
    FBytes -= BytesOf(step);
    FSteps.pop_back();
    return true;
}

void TFillHistory::Clear() {
    FSteps.clear();
    FBytes = 0;
}

qint64 TFillHistory::BytesOf(const TStep& step) {
    return qint64(sizeof(TStep) + step.Spans.capacity() * sizeof(TFillSpan));
}

bool TFillHistory::Fits(const QImage& bitmap, const TStep& step) {
    if (bitmap.format() != QImage::Format_RGB888 || bitmap.size() != step.Size) return false;
    for (const TFillSpan& s : step.Spans)
        if (s.Y < 0 || s.Y >= bitmap.height() || s.X1 < 0 || s.X2 > bitmap.width() || s.X1 > s.X2)
            return false;
    return true;
}

void TFillHistory::DropOldest() {
    FBytes -= BytesOf(FSteps.front());
    FSteps.pop_front();
}
