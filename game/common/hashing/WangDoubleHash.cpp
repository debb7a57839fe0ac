/*
 * Hashes integers by xoring each input into a running state and mixing with two Wang steps in a
 * row, starting from a seed that the constructor has already mixed once.
 */
#include "game/common/hashing/WangDoubleHash.h"

#include "game/common/hashing/WangHash.h"

namespace Velmora {
namespace {

constexpr std::uint32_t DoubleStep(std::uint32_t a) { return WangHash::Step(WangHash::Step(a)); }

} // namespace

WangDoubleHash::WangDoubleHash(std::int32_t seedValue) : seed(DoubleStep(static_cast<std::uint32_t>(seedValue))) {}

std::uint32_t WangDoubleHash::GetHash(std::int32_t data) const {
    return DoubleStep(static_cast<std::uint32_t>(data) ^ seed);
}

std::uint32_t WangDoubleHash::GetHash(std::span<const std::int32_t> data) const {
    std::uint32_t h = seed;
    // Each result feeds the next round, so element order matters; a one-element array matches the
    // single-value overload.
    for (std::int32_t x : data) h = DoubleStep(h ^ static_cast<std::uint32_t>(x));
    return h;
}

std::uint32_t WangDoubleHash::GetHashOfInt(std::uint32_t data) const { return DoubleStep(data); }

} // namespace Velmora
