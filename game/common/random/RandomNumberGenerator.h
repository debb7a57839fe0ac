#pragma once
// Base of the small deterministic generators: one unsigned 32-bit word per Next(), and the usual
// mappings of that word into floats and ranges (the same mappings HashFunction uses).

#include <cstdint>

namespace Velmora {

class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    virtual std::uint32_t Next() = 0;

    // float(Next()) * 2^-32, in [0, 1]; the largest words round up to exactly 1.
    float Value();
    // min + Next() mod (max - min), with the widened remainder of HashFunction::Range
    // (non-negative, below |max - min|). Callers pass max != min; max == min gives min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // ((max - min) * float(Next())) * 2^-32 + min, in single precision in that order.
    float Range(float min, float max);
};

} // namespace Velmora
