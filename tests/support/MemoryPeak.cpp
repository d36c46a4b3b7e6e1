/*
 * Replaces the malloc family with versions that forward to glibc and keep a running total of the
 * bytes in use. Allocations go through added(), which also raises the shared peak.
 * peakMemoryDuring() resets that peak, so two measurements must not overlap.
 */
#include "support/MemoryPeak.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIX_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORLIX_SANITIZED
#endif

#ifndef VORLIX_SANITIZED

// glibc's own allocator under the names it exports for those who replace malloc.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {

std::atomic<qint64> inUse{0};
std::atomic<qint64> peak{0};

void added(void* p) {
    if (!p) return;
    // fetch_add() returns the total from before, so the size is added once more. The usable size
    // is counted, not the requested one, because it can be read again on release.
    const qint64 now = inUse.fetch_add(qint64(malloc_usable_size(p))) + qint64(malloc_usable_size(p));
    qint64 seen = peak.load();
    // A failed exchange reloads `seen`, so the loop ends once this total is stored or another
    // thread has stored one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void removed(void* p) {
    if (p) inUse.fetch_sub(qint64(malloc_usable_size(p)));
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    void* p = __libc_malloc(size);
    added(p);
    return p;
}

void* calloc(size_t count, size_t size) {
    void* p = __libc_calloc(count, size);
    added(p);
    return p;
}

void* realloc(void* old, size_t size) {
    // Read first, because the old block may be gone after the call.
    const qint64 before = old ? qint64(malloc_usable_size(old)) : 0;
    void* p = __libc_realloc(old, size);
    // A failed realloc leaves the old block alive, so it stays counted.
    if (p || size == 0) inUse.fetch_sub(before);
    added(p);
    return p;
}

void free(void* p) {
    removed(p);
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size) {
    void* p = __libc_memalign(alignment, size);
    added(p);
    return p;
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

} // extern "C"

#endif

namespace support {

qint64 peakMemoryDuring(const std::function<void()>& work) {
#ifdef VORLIX_SANITIZED
    work();
    return -1;
#else
    const qint64 start = inUse.load();
    peak.store(start);
    work();
    return peak.load() - start;
#endif
}

} // namespace support
