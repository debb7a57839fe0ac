#pragma once
// A stateless two-word mixing hash on signed 32-bit words (three rounds of add, xor and
// rotate-like shifts, with arithmetic right shifts). Arrays hash by their first two elements.

#include "game/common/hashing/HashFunction.h"

namespace Velmora {

class PcgHash : public HashFunction {
public:
    using HashFunction::GetHash;
    std::uint32_t GetHash(std::int32_t i, std::int32_t j) const override;
    // GetHash(i, 0).
    std::uint32_t GetHash(std::int32_t i) const override;
    // GetHash(data[0]) for one element, GetHash(data[0], data[1]) otherwise; further elements are
    // ignored. The array must not be empty (asserted).
    std::uint32_t GetHash(std::span<const std::int32_t> data) const override;
};

} // namespace Velmora
