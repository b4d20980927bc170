#include "THeap.h"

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
    malloc_trim(0);
#endif
}
