#pragma once
// Counting replacements of the global allocator, for the benchmarks and tests that count heap
// allocations per step. Weak, so that several files of one program (the test suite) may include it.
#include <atomic>
#include <cstdlib>
#include <new>

namespace ka::bench {
inline std::atomic<long> gAllocations{0};
inline long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace ka::bench

// GCC takes the malloc inside for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

[[gnu::weak]] void* operator new(std::size_t size) {
    ka::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::weak]] void* operator new[](std::size_t size) { return operator new(size); }
// The no-throw forms too, so that nothing this program frees came from another allocator.
[[gnu::weak]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ka::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::weak]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
[[gnu::weak]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
