/*
 * Flags the bound entity as the player and adds Moving 0 only where none exists, keeping an
 * earlier value.
 */
#include "game/gameplay/AddPlayerComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddPlayerComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    entity->isPlayer(true);
    if (!entity->hasMoving()) entity->AddMoving(0);
}

} // namespace Velmora
