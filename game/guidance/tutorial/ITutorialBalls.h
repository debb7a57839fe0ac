#pragma once
// How the swipe-to-attack tutorial puts its two extra balls on the field (the ball service).

#include "engine/math/Math.h"

namespace Velmora {

class ITutorialBalls {
public:
    virtual ~ITutorialBalls() = default;
    virtual void SpawnNewBall(const engine::Vector3& position) = 0;
};

} // namespace Velmora
