#pragma once
// How a ball left a thrower's hands: pulled into the basket by its magnet, thrown freely along the
// swipe, or fired as a knockout ball at an opponent.

#include <cstdint>

namespace Velmora {

enum class ShotKind : std::int32_t { BasketMagnet = 0, Free = 1, Knockout = 2 };

} // namespace Velmora
