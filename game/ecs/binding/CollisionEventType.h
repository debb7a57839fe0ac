#pragma once

#include <cstdint>

namespace Velmora {

// What a trigger contact reports: its first step, each following step, or its end.
enum class CollisionEventType : std::int32_t {
    Enter = 0,
    Stay = 1,
    Exit = 2,
};

} // namespace Velmora
