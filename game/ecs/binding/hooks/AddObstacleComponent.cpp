#include "game/ecs/binding/hooks/AddObstacleComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddObstacleComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddObstacle(obstacleBody, obstacleType, true, false, verticalIndicator);
}

} // namespace Velmora
