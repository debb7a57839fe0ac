/*
 * Sets the isBallMagnet flag on the bound entity, reading nothing from its scene object.
 */
#include "game/ecs/binding/hooks/AddBallMagnetComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddBallMagnetComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isBallMagnet(true);
}

} // namespace Velmora
