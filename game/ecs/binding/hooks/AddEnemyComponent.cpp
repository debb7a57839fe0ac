/*
 * Gives the bound entity its Enemy component on creation and takes it off again when the binding
 * ends.
 */
#include "game/ecs/binding/hooks/AddEnemyComponent.h"

#include "ecsgen/Entities.h"
#include "ecsgen/Types.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddEnemyComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    // The behaviour's first state, Idle, is 0.
    binding.Entity()->AddEnemy(EnemyState{}, nullptr, nullptr);
}

void AddEnemyComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    // Enemy may already be gone by now, so it is removed only if present.
    if (entity->hasEnemy()) entity->RemoveEnemy();
}

} // namespace Velmora
