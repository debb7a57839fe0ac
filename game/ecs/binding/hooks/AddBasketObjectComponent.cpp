/*
 * Adds BasketObject to the bound entity with false, the value for a resting body.
 */
#include "game/ecs/binding/hooks/AddBasketObjectComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddBasketObjectComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddBasketObject(false);
}

} // namespace Velmora
