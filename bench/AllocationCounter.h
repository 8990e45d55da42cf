#pragma once
// Counting replacements of the global allocator, for the benchmarks that report heap allocations
// per step. Include from exactly one file of a program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace ka::bench {
inline std::atomic<long> gAllocations{0};
inline long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace ka::bench

// GCC takes the malloc inside for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ka::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
