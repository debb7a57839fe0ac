/*
 * Steps entities with MagnetForce a share of the way to their target. The result goes to the
 * transform and, where there is one, to the Position component, which the next step reads first.
 */
#include "game/meta/collectibles/PullWithMagnetSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void PullWithMagnetSystem::Execute() {
    _contexts.game.GetGroup(GameMatcher::MagnetForce()).GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        GameEntity* target = entity->magnetForce()->target.Get();
        if (!target || !target->hasTransform() || !target->transform()->instance) continue;
        if (!entity->hasTransform() || !entity->transform()->instance) continue;
        engine::Transform& t = *entity->transform()->instance;
        const engine::Vector3 p = entity->hasPosition() ? entity->position()->value : t.Position();
        const engine::Vector3 g = target->transform()->instance->Position() + engine::Vector3(0, 1, 0);
        const float k = _config->magnetForce.Evaluate(_frameTimer->ScaledTime - entity->magnetForce()->timestamp);
        // The share covered is k × FixedStep: with k = 10 and a step of 0.02 it is 0.2, so a gap
        // of 5 units becomes 4. A product above 1 would overshoot.
        const engine::Vector3 next = p + (g - p) * k * _frameTimer->FixedStep;
        t.SetPosition(next);
        if (entity->hasPosition()) entity->ReplacePosition(next);
    }
}

} // namespace Velmora
