#pragma once
// WangHash with every step applied twice: w(w(.)) in place of w(.), the seed included.

#include "game/common/hashing/HashFunction.h"

namespace Velmora {

class WangDoubleHash : public HashFunction {
public:
    explicit WangDoubleHash(std::int32_t seedValue);

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::int32_t data) const override;
    std::uint32_t GetHash(std::span<const std::int32_t> data) const override;
    // w(w(data)), without the seed.
    std::uint32_t GetHashOfInt(std::uint32_t data) const;

    // Derived from the seed value by the constructor.
    std::uint32_t seed;
};

} // namespace Velmora
