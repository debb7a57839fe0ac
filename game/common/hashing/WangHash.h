#pragma once
// Thomas Wang's 32-bit integer hash (the variant with 61, 9 and 0x27D4EB2D), seeded.
//   seed          = w(seedValue)
//   GetHash(x)    = w(x ^ seed)
//   GetHash(xs)   = fold h := w(h ^ x) over xs, starting from seed (an empty array gives seed)
// The level order of a zone is shuffled with WangHash(3).Range(0, 2147483647, ...).

#include "game/common/hashing/HashFunction.h"

namespace Velmora {

class WangHash : public HashFunction {
public:
    explicit WangHash(std::int32_t seedValue);

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::int32_t data) const override;
    std::uint32_t GetHash(std::span<const std::int32_t> data) const override;
    // w(data), without the seed.
    std::uint32_t GetHashOfInt(std::uint32_t data) const;

    // One Wang step w(a).
    static constexpr std::uint32_t Step(std::uint32_t a) {
        a = (a ^ 61u) ^ (a >> 16);
        a = a * 9u;
        a = a ^ (a >> 4);
        a = a * 0x27D4EB2Du;
        a = a ^ (a >> 15);
        return a;
    }

    // Derived from the seed value by the constructor.
    std::uint32_t seed;
};

} // namespace Velmora
