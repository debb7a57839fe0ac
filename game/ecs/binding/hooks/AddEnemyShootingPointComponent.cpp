/*
 * Adds EnemyShootingPoint with true, meaning free, and removes it when the binding ends.
 */
#include "game/ecs/binding/hooks/AddEnemyShootingPointComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddEnemyShootingPointComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddEnemyShootingPoint(true);
}

void AddEnemyShootingPointComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    // The check lets this run even if the component was taken off earlier.
    if (entity->hasEnemyShootingPoint()) entity->RemoveEnemyShootingPoint();
}

} // namespace Velmora
