/*
 * Sets the isEnemySpawnPoint flag on the bound entity; unlike AddBallSpawnPointComponent, it
 * stores no free state.
 */
#include "game/ecs/binding/hooks/AddEnemySpawnPointComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddEnemySpawnPointComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isEnemySpawnPoint(true);
}

} // namespace Velmora
