#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TESSALY_BENCH_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TESSALY_BENCH_SANITIZED 1
#endif
#if defined(__GLIBC__) && !defined(TESSALY_BENCH_SANITIZED)
#define TESSALY_BENCH_COUNT_MALLOC 1
#endif

#ifdef TESSALY_BENCH_COUNT_MALLOC
// glibc's own allocator under its exported names; the program's malloc below forwards to it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
#endif

namespace {

// The replaceable allocation functions have no other way to report than a counter at namespace
// scope; it belongs to the benchmark program only, never to a library.
std::atomic<std::uint64_t> allocations{0};
// The program's own thread-local storage is static: reaching it never allocates.
thread_local std::uint64_t threadAllocations = 0;

void Count()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
}

void* RawMalloc(std::size_t size)
{
#ifdef TESSALY_BENCH_COUNT_MALLOC
    return __libc_malloc(size);
#else
    return std::malloc(size);
#endif
}

void* RawAligned(std::size_t alignment, std::size_t size)
{
#ifdef TESSALY_BENCH_COUNT_MALLOC
    return __libc_memalign(alignment, size);
#else
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
#endif
}

void* NewMemory(std::size_t size)
{
    Count();
    return RawMalloc(size == 0 ? 1 : size);
}

void* NewAligned(std::size_t size, std::align_val_t alignment)
{
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    return RawAligned(align, size == 0 ? align : size);
}

} // namespace

namespace tessaly::bench {

std::uint64_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t ThisThreadAllocationCount()
{
    return threadAllocations;
}

bool CountsMalloc()
{
#ifdef TESSALY_BENCH_COUNT_MALLOC
    return true;
#else
    return false;
#endif
}

} // namespace tessaly::bench

#ifdef TESSALY_BENCH_COUNT_MALLOC
// glibc lets a program replace malloc, free, calloc and realloc (and the aligned forms); the
// memory still comes from glibc's heap, so blocks from either side may be freed by the other.
extern "C" {

void* malloc(std::size_t size) noexcept
{
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) noexcept
{
    if (size != 0) {
        Count();
    }
    return __libc_realloc(p, size);
}

void free(void* p) noexcept
{
    __libc_free(p);
}

int posix_memalign(void** p, std::size_t alignment, std::size_t size) noexcept
{
    Count();
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr) {
        return ENOMEM;
    }
    *p = block;
    return 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}

} // extern "C"
#endif

void* operator new(std::size_t size)
{
    if (void* p = NewMemory(size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return NewMemory(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return NewMemory(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* p = NewAligned(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NewAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NewAligned(size, alignment);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
