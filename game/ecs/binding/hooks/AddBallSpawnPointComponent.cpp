/*
 * Adds BallSpawnPoint to the bound entity with true, the value for a free place.
 */
#include "game/ecs/binding/hooks/AddBallSpawnPointComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddBallSpawnPointComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddBallSpawnPoint(true);
}

} // namespace Velmora
