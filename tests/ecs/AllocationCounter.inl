// Definitions behind AllocationCounter.h; include from exactly one source file of a test program.

#include <cstdlib>
#include <new>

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
#endif

namespace allocation {

std::size_t& Counter() {
    static thread_local std::size_t counter = 0;
    return counter;
}

bool& Counting() {
    static thread_local bool counting = false;
    return counting;
}

#if defined(VELMORA_COUNT_WITH_SANITIZER_HOOKS)
namespace {
void OnMalloc(const volatile void*, std::size_t) {
    if (Counting()) ++Counter();
}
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
// Without the sanitizer the plain and nothrow forms are replaced; all of them go to malloc/free. They
// stay out of line: inlined into a caller, one half shows GCC malloc or free where it expects the
// other operator, and it warns of a mismatched pair (-Wmismatched-new-delete).
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (allocation::Counting()) ++allocation::Counter();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (allocation::Counting()) ++allocation::Counter();
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
