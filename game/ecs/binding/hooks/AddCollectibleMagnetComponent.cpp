/*
 * Sets the isCollectibleMagnet flag on the bound entity; no range or strength is stored here.
 */
#include "game/ecs/binding/hooks/AddCollectibleMagnetComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddCollectibleMagnetComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isCollectibleMagnet(true);
}

} // namespace Velmora
