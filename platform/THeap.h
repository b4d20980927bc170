#pragma once

#include <QImage>
#include <cstddef>
#include <vector>

// The allocator's dealings with the system. The pictures of a panel come and go by the
// megabyte, most of them drawn on worker threads into heaps of their own.
class THeap {
public:
    // Each dealing can be left out, so that what it earns can be measured against the
    // allocator left alone: one left out does not run at all. Set before the first call of
    // Tune, while the program has no other thread.
    struct TTricks {
        bool MapThreshold = true; // Tune fixes the size from which blocks are mapped
        bool Discard = true;      // Discard hands pages back
        bool Trim = true;         // GiveBack trims the heaps
    };
    static void SetTricks(const TTricks& tricks);
    static const TTricks& Tricks();

    // Once at start: a fixed size from which a block gets a mapping of its own. After each
    // large block freed, glibc would raise that size, and the pictures that follow would
    // stay in the heap when freed.
    static void Tune();
    // Hands the free pages inside the heaps back to the system: pictures freed between
    // ones still in use leave holes that are otherwise kept. Done on a pool thread, as it
    // may take milliseconds; a call while one runs does nothing.
    static void GiveBack();
    // The whole pages within `bytes` bytes from `from`, inside a block still allocated,
    // handed back at once: they read as zeros afterwards. For a large block that is being
    // copied away and will be freed, so that the copy and the block never weigh in together.
    // Bytes in the pages at either end, shared with what lies around, are kept.
    static void Discard(const void* from, size_t bytes);
    // Pictures let go on a pool thread when one of them has a mapping of its own: handing a
    // mapping of megabytes back to the system takes milliseconds that a frame cannot spare.
    // Smaller ones, and ones whose pixels another image still shows, are let go here.
    static void FreeLater(QImage image);
    static void FreeLater(std::vector<QImage>& images);
    static constexpr int MapThreshold = 1024 * 1024;
};
