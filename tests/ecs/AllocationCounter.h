#pragma once
// Counts heap allocations made on the calling thread between construction and Count().
// Under AddressSanitizer it uses the sanitizer's allocation hooks; otherwise the test program
// replaces the global operator new (AllocationCounter.inl, included by exactly one source per program).

#include <cstddef>

namespace allocation {

// Allocations counted so far while counting is on.
std::size_t& Counter();
bool& Counting();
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
