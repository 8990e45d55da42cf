#pragma once
// Counting replacements of the global allocator, for the benchmarks and tests that count heap
// allocations per step. Weak, so that several files of one program (the test suite) may include
// it. Every form of operator new and delete is replaced, so that each pair meets (the sanitizers
// check that it does).
#include <atomic>
#include <cstdlib>
#include <new>

namespace ka::bench {
inline std::atomic<long> gAllocations{0};
inline long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

inline void* countedAllocation(std::size_t size, std::size_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
inline void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace ka::bench

// GCC takes the malloc inside for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

[[gnu::weak]] void* operator new(std::size_t size) { return ka::bench::orThrow(ka::bench::countedAllocation(size, 0)); }
[[gnu::weak]] void* operator new[](std::size_t size) { return ka::bench::orThrow(ka::bench::countedAllocation(size, 0)); }
[[gnu::weak]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return ka::bench::countedAllocation(size, 0); }
[[gnu::weak]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return ka::bench::countedAllocation(size, 0); }
[[gnu::weak]] void* operator new(std::size_t size, std::align_val_t a) {
    return ka::bench::orThrow(ka::bench::countedAllocation(size, static_cast<std::size_t>(a)));
}
[[gnu::weak]] void* operator new[](std::size_t size, std::align_val_t a) {
    return ka::bench::orThrow(ka::bench::countedAllocation(size, static_cast<std::size_t>(a)));
}
[[gnu::weak]] void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return ka::bench::countedAllocation(size, static_cast<std::size_t>(a));
}
[[gnu::weak]] void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return ka::bench::countedAllocation(size, static_cast<std::size_t>(a));
}
[[gnu::weak]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
