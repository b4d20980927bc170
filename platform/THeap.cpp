#include "THeap.h"

#include <QThreadPool>
#include <atomic>
#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#ifdef __GLIBC__
#include <malloc.h>
#endif

void THeap::Tune() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, MapThreshold);
#endif
}

void THeap::GiveBack() {
#ifdef __GLIBC__
    static std::atomic<bool> busy{false};
    if (busy.exchange(true)) return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        busy = false;
    });
#endif
}
