/*
 * Keeps rasters under byte keys and lets them go by a weight budget, by use or by release. FIndex
 * leads from a key to a slot in FSlots, and an emptied slot waits in FFree for a later raster.
 * Three kinds of entry share these: kept rasters, released marks with a null image, and one
 * scratch entry outside the budget. FCacheKiB and FMarks are running totals, so code that changes
 * an entry's cost or mark must adjust them in the same step. Serials from FSerial let At tell a
 * slot's present raster from an earlier one.
 */
#include "TMovieRasterStore.h"

#include "THeap.h"

#include <algorithm>

void TMovieRasterStore::Clear() {
    FSlots.clear();
    FFree.clear();
    FIndex.clear();
    // FSerial is left counting: were it to start over, a handle from before could match a new
    // raster in the same slot.
    FScratch = -1;
    FMarks = 0;
    FCacheKiB = 0;
}

int TMovieRasterStore::Find(const QByteArray& key, bool touch) const {
    const auto at = FIndex.constFind(key);
    if (at == FIndex.constEnd()) return -1;
    const TEntry& e = FSlots[*at];
    if (e.Image.isNull() || e.Scratch) return -1;
    if (touch) e.Recent = ++FRecent;
    return *at;
}

TMovieRasterStore::TEntry* TMovieRasterStore::At(const THandle& handle) {
    if (handle.Slot < 0 || handle.Slot >= int(FSlots.size())) return nullptr;
    TEntry& e = FSlots[handle.Slot];
    return e.Serial == handle.Serial && !e.Image.isNull() ? &e : nullptr;
}

bool TMovieRasterStore::Released(const QByteArray& key) const {
    const int slot = FIndex.value(key, -1);
    return slot >= 0 && FSlots[slot].Released;
}

// The slot of a key, or a free one.
int TMovieRasterStore::Slot(const QByteArray& key) {
    if (const int slot = FIndex.value(key, -1); slot >= 0) return slot;
    if (!FFree.empty()) {
        const int slot = FFree.back();
        FFree.pop_back();
        return slot;
    }
    FSlots.emplace_back();
    return int(FSlots.size()) - 1;
}

int TMovieRasterStore::Put(const QByteArray& key, QImage image) {
    const int slot = Slot(key);
    TEntry& e = FSlots[slot];
    const bool released = e.Released;
    // The slot may hold an older raster of this key, so its weight comes off before the entry is
    // reset; a free slot weighs 0.
    FCacheKiB -= e.CostKiB;
    e = TEntry();
    e.Key = key;
    e.Image = std::move(image);
    e.Serial = ++FSerial;
    e.Recent = ++FRecent;
    e.Released = released;
    e.CostKiB = std::max<qint64>(1, e.Image.sizeInBytes() / 1024);
    FCacheKiB += e.CostKiB;
    FIndex.insert(key, slot);
    return slot;
}

void TMovieRasterStore::FitBudget(qint64 moreKiB, qint64 budgetKiB) {
    while (FCacheKiB + moreKiB > budgetKiB) {
        int oldest = -1;
        for (int slot : std::as_const(FIndex)) {
            const TEntry& e = FSlots[slot];
            if (!e.Image.isNull() && !e.Scratch && (oldest < 0 || e.Recent < FSlots[oldest].Recent))
                oldest = slot;
        }
        // Nothing is left to put out, so a raster heavier than the whole budget is not refused
        // here.
        if (oldest < 0) return;
        Forget(oldest);
    }
}

void TMovieRasterStore::Forget(int slot) {
    TEntry& e = FSlots[slot];
    // A mark keeps its slot and its key, so that Released can still answer for it.
    if (!e.Released) return Erase(slot);
    FCacheKiB -= e.CostKiB;
    THeap::FreeLater(std::move(e.Image));
    e.Image = QImage();
    e.CostKiB = 0;
    e.Ink.reset();
    e.Serial = ++FSerial; // its handles end
}

void TMovieRasterStore::Erase(int slot) {
    TEntry& e = FSlots[slot];
    FCacheKiB -= e.CostKiB;
    FIndex.remove(e.Key);
    FMarks -= e.Released;
    if (slot == FScratch) FScratch = -1;
    THeap::FreeLater(std::move(e.Image));
    e = TEntry();
    FFree.push_back(slot);
}

// A raster drawn again since it was released loses its mark too.
void TMovieRasterStore::ForgetMarks() {
    // values() is a copy, so Erase may take keys out of FIndex during the loop.
    for (int slot : FIndex.values()) {
        TEntry& e = FSlots[slot];
        if (!e.Released) continue;
        if (e.Image.isNull()) {
            Erase(slot);
            continue;
        }
        e.Released = false;
        --FMarks;
    }
}

void TMovieRasterStore::Release(int slot, int maxMarks) {
    // The count is checked before the new mark is added: with maxMarks 2, a release that finds 3
    // marks forgets them and leaves 1.
    if (FMarks > maxMarks) ForgetMarks();
    if (!FSlots[slot].Released) {
        FSlots[slot].Released = true;
        ++FMarks;
    }
    Forget(slot);
}

void TMovieRasterStore::DropWhere(const QSet<QByteArray>& onStage,
                                  const std::function<bool(const TEntry&)>& out) {
    for (int slot : FIndex.values()) {
        const TEntry& e = FSlots[slot];
        if (!e.Image.isNull() && !e.Scratch && out(e) && !onStage.contains(e.Key)) Forget(slot);
    }
}

void TMovieRasterStore::Restart(quint64 frame) {
    for (TEntry& e : FSlots)
        e.Frame = frame;
}

TMovieRasterStore::TEntry& TMovieRasterStore::PutScratch(const QByteArray& key, QImage image) {
    DropScratch();
    const int slot = Slot(key);
    TEntry& e = FSlots[slot];
    e = TEntry();
    e.Key = key;
    e.Image = std::move(image);
    e.Serial = ++FSerial;
    e.Scratch = true;
    FIndex.insert(key, slot);
    FScratch = slot;
    return e;
}

void TMovieRasterStore::DropScratch() {
    if (FScratch >= 0) Erase(FScratch);
}

qint64 TMovieRasterStore::CostKiB() const {
    return FCacheKiB + (FScratch < 0 ? 0 : FSlots[FScratch].Image.sizeInBytes() / 1024);
}
