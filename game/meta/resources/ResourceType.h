#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace Velmora {

// The enumeration order is the order in which every resource map is filled.
enum class ResourceType : std::int32_t {
    Coin = 0,
    Key = 1,
    Gem = 2,
};

inline constexpr std::array<ResourceType, 3> AllResourceTypes{ResourceType::Coin, ResourceType::Key, ResourceType::Gem};

// The member name ("Coin", "Key", "Gem"); part of the stored keys. "Unknown" for any other value.
const char* ResourceTypeName(ResourceType type);

// An amount plus a change, held to 0..2147483647: a bank near the top takes a prize without wrapping
// to a negative amount (which the next start would refuse, emptying the bank), and never goes below 0.
inline std::int32_t AddAmounts(std::int32_t amount, std::int32_t change) {
    const std::int64_t sum = std::int64_t{amount} + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace Velmora
