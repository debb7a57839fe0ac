#pragma once
// Counts heap allocations at malloc: every malloc, calloc, realloc and aligned allocation, so also each
// operator new and whatever C libraries (Bullet, SQLite) allocate. Under AddressSanitizer it uses the
// sanitizer's allocation hooks; otherwise the program interposes malloc and its kin
// (AllocationCounter.inl, included by exactly one source per program: tests and benchmarks).

#include <cstddef>

namespace allocation {

// Allocations made on the calling thread while its counting is on.
std::size_t& Counter();
bool& Counting();
// Allocations made on any thread since the program started, counting on or off.
std::size_t Total();
void InstallHooks();

class ScopedCount {
public:
    ScopedCount() {
        InstallHooks();
        Counter() = 0;
        Counting() = true;
    }
    ~ScopedCount() { Counting() = false; }
    std::size_t Count() const { return Counter(); }
};

} // namespace allocation
