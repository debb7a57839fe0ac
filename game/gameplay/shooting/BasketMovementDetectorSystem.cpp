/*
 * Sets isInMotion on each basket that has a transform, by comparing its distance from the world
 * origin with that of the position recorded last.
 */
#include "game/gameplay/shooting/BasketMovementDetectorSystem.h"

#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {

BasketMovementDetectorSystem::BasketMovementDetectorSystem(Contexts& contexts)
    : _group(contexts.game.GetGroup(GameMatcher::BasketObject())) {}

void BasketMovementDetectorSystem::Execute() {
    for (GameEntity* basket : _group) {
        if (!basket->hasTransform()) continue;
        const engine::Vector3 p = basket->transform()->instance->Position();
        // Going from (3, 0, 4) to (6, 0, 8) gives 5, but going from (3, 0, 4) to (0, 0, 5) gives
        // 0.
        const float difference = std::abs(engine::math::Magnitude(p) - engine::math::Magnitude(_lastBasketPosition));
        basket->basketObject()->isInMotion = difference > _inputConfig->basketIsInMotionTolerance;
        _lastBasketPosition = p;
        if (debugLog) engine::Log::Info("Basket moved {:.4f} from the origin since the last step", difference);
    }
}

} // namespace Velmora
