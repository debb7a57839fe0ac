#pragma once
// Marsaglia's xorshift32 (shifts 13, 17, 5). A zero state stays zero, so seed with a non-zero word.

#include "game/common/random/RandomNumberGenerator.h"

namespace Velmora {

class XorShift : public RandomNumberGenerator {
public:
    explicit XorShift(std::uint32_t seed) : state(seed) {}

    std::uint32_t Next() override {
        std::uint32_t x = state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state = x;
        return x;
    }

    std::uint32_t state;
};

} // namespace Velmora
