/*
 * Sets the isCollectible flag on the bound entity; what it grants is added by
 * AddResourceComponent.
 */
#include "game/ecs/binding/hooks/AddCollectibleComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddCollectibleComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isCollectible(true);
}

} // namespace Velmora
