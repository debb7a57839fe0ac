/*
 * Hashes integers with single Wang steps over a seed that is itself mixed on construction, so that
 * nearby seed values start far apart.
 */
#include "game/common/hashing/WangHash.h"

namespace Velmora {

WangHash::WangHash(std::int32_t seedValue) : seed(Step(static_cast<std::uint32_t>(seedValue))) {}

std::uint32_t WangHash::GetHash(std::int32_t data) const { return Step(static_cast<std::uint32_t>(data) ^ seed); }

std::uint32_t WangHash::GetHash(std::span<const std::int32_t> data) const {
    std::uint32_t h = seed;
    // For one element this equals GetHash(x).
    for (std::int32_t x : data) h = Step(h ^ static_cast<std::uint32_t>(x));
    return h;
}

std::uint32_t WangHash::GetHashOfInt(std::uint32_t data) const { return Step(data); }

} // namespace Velmora
