/*
 * Controls how the C library's heap takes memory from the system and gives it back, with each
 * measure behind its own switch in Chosen. Tune fixes the mapping threshold, and FreeLater uses
 * the same limit to tell which pictures are worth a pool thread. Outside glibc or Linux the bodies
 * that need them compile to nothing.
 */
#include "THeap.h"

#include <QThreadPool>
#include <atomic>
#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
THeap::TTricks Chosen;
} // namespace

void THeap::SetTricks(const TTricks& tricks) {
    Chosen = tricks;
}

const THeap::TTricks& THeap::Tricks() {
    return Chosen;
}

void THeap::Tune() {
#ifdef __GLIBC__
    if (!Chosen.MapThreshold) return;
    mallopt(M_MMAP_THRESHOLD, MapThreshold);
#endif
}

void THeap::GiveBack() {
#ifdef __GLIBC__
    if (!Chosen.Trim) return;
    static std::atomic<bool> busy{false};
    if (busy.exchange(true)) return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        busy = false;
    });
#endif
}

void THeap::Discard(const void* from, size_t bytes) {
#ifdef __linux__
    if (!Chosen.Discard) return;
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // Start rounds up and end rounds down, so a partly covered page is left alone: with 4096-byte
    // pages, 10000 bytes from address 5000 give 8192 to 12288, one page.
    const uintptr_t start = (uintptr_t(from) + page - 1) / page * page;
    const uintptr_t end = (uintptr_t(from) + bytes) / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
#else
    (void)from, (void)bytes;
#endif
}

void THeap::FreeLater(QImage image) {
    if (!Chosen.MapThreshold || !image.isDetached() || image.sizeInBytes() < MapThreshold) return;
    QThreadPool::globalInstance()->start(
        [image = std::move(image)]() mutable { image = QImage(); });
}

void THeap::FreeLater(std::vector<QImage>& images) {
    for (QImage& image : images)
        FreeLater(std::move(image));
    images.clear();
}
