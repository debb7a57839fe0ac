#pragma once
// The game's own haptic pulse kinds.

#include <cstdint>

namespace Velmora {

enum class HapticFeedbcakType : std::int32_t {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Success = 3,
    Failure = 4,
    Selection = 5,
    Warning = 6,
};

} // namespace Velmora
