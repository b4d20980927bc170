#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// The rasters kept, one entry each: the image with its last use, its ink, its weight in the
// budget and its release mark, and the one recoloured rung besides. The entries lie in slots
// that stay where they are while others come and go, so that a handle may name one; the
// least recently looked up go first when the budget is full.
class TMovieRasterStore {
public:
    struct TEntry {
        QByteArray Key;
        QImage Image;               // null once released
        qint64 CostKiB = 0;         // what it weighs in the budget
        quint64 Frame = 0;          // of the last use, or of one the rehearsal foresees
        mutable quint64 Recent = 0; // of the last lookup
        quint64 Serial = 0;         // ends the handles to it when it goes
        std::optional<QRect> Ink;   // found when first asked for
        bool Large = false;
        bool Released = false; // its picture is kept elsewhere: not drawn ahead again
        bool Scratch = false;  // the recoloured rung, outside the budget
    };
    // Finds an entry again without a lookup while it holds its raster.
    struct THandle {
        int Slot = -1;
        quint64 Serial = 0;
    };

    void Clear();
    // The slot of the kept raster of a key (not a released mark, not the recoloured rung),
    // or -1. A lookup refreshes its place in the budget's order when `touch`.
    int Find(const QByteArray& key, bool touch = true) const;
    TEntry& operator[](int slot) { return FSlots[slot]; }
    const TEntry& operator[](int slot) const { return FSlots[slot]; }
    THandle HandleOf(int slot) const { return {slot, FSlots[slot].Serial}; }
    // The entry a handle names while it holds its raster, or nullptr.
    TEntry* At(const THandle& handle);
    // Whether the key was released (and not forgotten since).
    bool Released(const QByteArray& key) const;

    // Keeps `image` under `key` (a key released before keeps its mark); returns its slot.
    int Put(const QByteArray& key, QImage image);
    // Makes room for `moreKiB` within `budgetKiB`, the least recently looked up first.
    void FitBudget(qint64 moreKiB, qint64 budgetKiB);
    // Lets the raster of a slot go: a released one leaves its mark, anything else its slot.
    void Forget(int slot);
    // Marks the raster released and lets it go; past `maxMarks` every mark is forgotten.
    void Release(int slot, int maxMarks);
    // Lets go the kept rasters `out` finds over, except those whose keys `onStage` lists.
    void DropWhere(const QSet<QByteArray>& onStage, const std::function<bool(const TEntry&)>& out);
    // Every use counted from `frame` again: the movie started anew.
    void Restart(quint64 frame);

    // The recoloured rung, or nullptr; a new one takes the place of the old.
    TEntry* Scratch() { return FScratch < 0 ? nullptr : &FSlots[FScratch]; }
    TEntry& PutScratch(const QByteArray& key, QImage image);
    void DropScratch();

    // The weight of the rasters in the budget, and with the recoloured rung.
    qint64 BudgetKiB() const { return FCacheKiB; }
    qint64 CostKiB() const;

private:
    void Erase(int slot);
    void ForgetMarks();
    int Slot(const QByteArray& key);

    std::deque<TEntry> FSlots;
    std::vector<int> FFree;
    QHash<QByteArray, int> FIndex;
    int FScratch = -1;
    int FMarks = 0; // entries marked released
    qint64 FCacheKiB = 0;
    mutable quint64 FRecent = 0;
    quint64 FSerial = 0;
};
