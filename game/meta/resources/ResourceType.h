#pragma once

#include <array>
#include <cstdint>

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

} // namespace Velmora
