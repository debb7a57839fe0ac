#pragma once

#include <array>
#include <cstdint>

namespace Velmora {

// The shop page a skin belongs to; the member name is part of stored keys.
enum class Rarity : std::int32_t {
    Common = 0,
    Chest = 1,
    Epic = 2,
};

inline constexpr std::array<Rarity, 3> AllRarities{Rarity::Common, Rarity::Chest, Rarity::Epic};

// "Common", "Chest", "Epic"; "Unknown" for any other value.
const char* RarityName(Rarity rarity);

} // namespace Velmora
