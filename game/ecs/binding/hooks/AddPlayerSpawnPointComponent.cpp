/*
 * Sets the flag called isPlayerRespawnPoint, so search for that name to find its users.
 */
#include "game/ecs/binding/hooks/AddPlayerSpawnPointComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddPlayerSpawnPointComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isPlayerRespawnPoint(true);
}

} // namespace Velmora
