/*
 * Climbs from the animator's own object through its parents and stops at the first link that holds
 * an entity; a link without one is passed over.
 */
#include "game/gameplay/ragdoll/StateBehaviourEntity.h"

#include "ecs/EntityLink.h"
#include "ecsgen/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {

GameEntity* StateBehaviourEntity(const engine::Animator& animator) {
    for (const engine::Transform* t = &animator.GetSceneObject().GetTransform(); t; t = t->Parent())
        if (ecs::EntityLink* link = ecs::GetEntityLink(t->GetSceneObject()); link && link->GetEntity())
            return link->GetEntity<GameEntity>();
    // Null means no linked ancestor exists.
    return nullptr;
}

} // namespace Velmora
