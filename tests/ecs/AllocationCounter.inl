// Definitions behind AllocationCounter.h; include from exactly one source file of a test program.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>

#include "AllocationCounter.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_COUNT_WITH_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_COUNT_WITH_SANITIZER_HOOKS 1
#endif
#endif

#if defined(VELMORA_COUNT_WITH_SANITIZER_HOOKS)
// From the sanitizer runtime (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#else
// glibc's own allocator under its second name: the interposed functions below hand every call on.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
#endif

namespace allocation {
namespace {
std::atomic<std::size_t> g_total{0};
} // namespace

// Plain thread-locals of the executable: reading them allocates nothing, so malloc may use them.
std::size_t& Counter() {
    static thread_local std::size_t counter = 0;
    return counter;
}

bool& Counting() {
    static thread_local bool counting = false;
    return counting;
}

std::size_t Total() { return g_total.load(std::memory_order_relaxed); }

namespace {
inline void Note() {
    g_total.fetch_add(1, std::memory_order_relaxed);
    if (Counting()) ++Counter();
}
} // namespace

#if defined(VELMORA_COUNT_WITH_SANITIZER_HOOKS)
namespace {
void OnMalloc(const volatile void*, std::size_t) { Note(); }
void OnFree(const volatile void*) {}
} // namespace

void InstallHooks() {
    static const bool installed = (__sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree), true);
    (void)installed;
}
#else
void InstallHooks() {}
#endif

} // namespace allocation

#if !defined(VELMORA_COUNT_WITH_SANITIZER_HOOKS)
// operator new and the C libraries all end here. A realloc counts when it is asked for memory.
extern "C" {
void* malloc(std::size_t size) noexcept {
    allocation::Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    allocation::Note();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    if (size != 0) allocation::Note();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    allocation::Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    allocation::Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    allocation::Note();
    void* p = __libc_memalign(alignment, size);
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif
