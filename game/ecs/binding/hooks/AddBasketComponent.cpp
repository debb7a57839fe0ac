/*
 * Sets the isBasket flag on the bound entity; the hook itself keeps no state.
 */
#include "game/ecs/binding/hooks/AddBasketComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddBasketComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isBasket(true);
}

} // namespace Velmora
