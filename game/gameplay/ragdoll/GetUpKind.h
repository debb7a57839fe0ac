#pragma once
// How a fallen character stood up again: from its back, from its belly, or at once (a rescue that
// skips the animation).

#include <cstdint>

namespace Velmora {

enum class GetUpKind : std::int32_t { Back = 0, Belly = 1, Rescue = 2 };

} // namespace Velmora
