#include "game/common/hashing/HashFunction.h"

namespace Velmora {

std::uint32_t HashFunction::GetHash(std::int32_t x, std::int32_t y) const {
    const std::int32_t words[] = {x, y};
    return GetHash(std::span<const std::int32_t>(words));
}

std::uint32_t HashFunction::GetHash(std::int32_t x, std::int32_t y, std::int32_t z) const {
    const std::int32_t words[] = {x, y, z};
    return GetHash(std::span<const std::int32_t>(words));
}

float HashFunction::ToUnit(std::uint32_t word) {
    // Through double so the conversion to float is a single rounding.
    return static_cast<float>(static_cast<double>(word)) * 0x1p-32f;
}

std::int32_t HashFunction::RangeOf(std::uint32_t word, std::int32_t min, std::int32_t max) {
    auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    if (span == 0) return min;
    // The word is widened before the remainder, so it is never negative and r lies in [0, |span|).
    std::int64_t r = static_cast<std::int64_t>(word) % static_cast<std::int64_t>(span);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(r));
}

} // namespace Velmora
