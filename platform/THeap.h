#pragma once

#include <cstddef>

// The allocator's dealings with the system. The pictures of a panel come and go by the
// megabyte, most of them drawn on worker threads into heaps of their own.
class THeap {
public:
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
    static constexpr int MapThreshold = 1024 * 1024;
};
