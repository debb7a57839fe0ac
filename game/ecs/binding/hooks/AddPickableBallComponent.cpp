/*
 * Sets the isPickableBall flag on the bound entity, separately from the Ball component itself.
 */
#include "game/ecs/binding/hooks/AddPickableBallComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddPickableBallComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isPickableBall(true);
}

} // namespace Velmora
