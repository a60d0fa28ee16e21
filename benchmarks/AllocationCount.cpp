// Counts heap allocations by replacing the global allocation functions of the
// benchmark program (never of the game): each thread counts its own, and only
// while an AllocationCount lives on it.
#include "AllocationCount.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// A depth rather than a flag, so with nested AllocationCount objects counting goes on until the
// outermost one is destroyed.
thread_local int tCounting = 0;
thread_local long tAllocations = 0;

// Returns null when memory runs out: the throwing forms of new turn that into bad_alloc, the
// nothrow forms hand it on. The attempt is counted either way.
void* allocate(std::size_t n, std::size_t align) {
    if (tCounting) ++tAllocations;
    // malloc(0) may return null, which the callers would take for a failure.
    if (n == 0) n = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. The plain forms pass 0 and so take malloc.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n);
    return p;
}
}  // namespace

namespace bench {
// The running total is never reset, so nested counts each subtract their own start.
AllocationCount::AllocationCount() : start_(tAllocations) { ++tCounting; }
AllocationCount::~AllocationCount() { --tCounting; }
long AllocationCount::count() const { return tAllocations - start_; }
}  // namespace bench

void* operator new(std::size_t n) {
    if (void* p = allocate(n, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = allocate(n, 0)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = allocate(n, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = allocate(n, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
// free takes memory from both malloc and aligned_alloc, so size and alignment can be ignored here
// and below.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
