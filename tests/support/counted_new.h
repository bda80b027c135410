#pragma once
// Every allocation of the process counted, in number and in bytes held, so a test can tell that something
// takes no memory and a benchmark how much it holds. Every plain form of new and delete is replaced, so what
// one allocates the other frees. The replacements are definitions: include this in one source file of a
// program.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace counted {
inline std::atomic<long> allocations{0};
inline std::atomic<long long> bytes{0}, peakBytes{0};

inline void* allocate(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (p) {
        ++allocations;
        const long long now = bytes += static_cast<long long>(malloc_usable_size(p));
        long long top = peakBytes;
        while (now > top && !peakBytes.compare_exchange_weak(top, now)) {
        }
    }
    return p;
}
inline void forget(void* p) {
    if (p)
        bytes -= static_cast<long long>(malloc_usable_size(p));
}
} // namespace counted

void* operator new(std::size_t n) {
    if (void* p = counted::allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted::allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted::allocate(n); }
// What the replaced new allocated with malloc, free releases; the compiler cannot tell once it inlines the
// two.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    counted::forget(p);
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
