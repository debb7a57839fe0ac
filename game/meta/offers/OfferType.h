#pragma once

#include <cstdint>

namespace Velmora {

// Stored in the configuration's offer queue by value: the numbers are fixed.
enum class OfferType : std::int32_t {
    None = 0,
    Present = 1,
    NoAds = 2,
    Shop = 3,
    ChestRoom = 4,
    DefenderShop = 5,
};

} // namespace Velmora
