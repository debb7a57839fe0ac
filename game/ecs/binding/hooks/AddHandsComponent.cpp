/*
 * Pairs adding Hands on creation with removing it on destruction; null stands for empty hands.
 */
#include "game/ecs/binding/hooks/AddHandsComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddHandsComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddHands(nullptr);
}

void AddHandsComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    // Removes Hands only if the entity still has it.
    if (entity->hasHands()) entity->RemoveHands();
}

} // namespace Velmora
