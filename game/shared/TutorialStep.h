#pragma once

#include <cstdint>

namespace Velmora {

enum class TutorialStep : std::int32_t {
    DragToMove = 0,
    SwipeToShoot = 1,
    BallCapture = 2,
    SwipeToAttack = 3,
};

} // namespace Velmora
