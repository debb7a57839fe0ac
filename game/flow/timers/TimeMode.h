#pragma once

#include <cstdint>

namespace Velmora {

// The clock a timer runs on.
enum class TimeMode : std::int32_t {
    Scaled = 0,     // the game clock: stops while the time scale is 0
    Unscaled = 1,   // the game clock ignoring the time scale
    Simulation = 2, // real time since start
};

} // namespace Velmora
