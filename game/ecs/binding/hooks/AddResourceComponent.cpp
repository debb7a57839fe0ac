/*
 * Passes the authored resource on to the entity; an untouched one is value-initialized.
 */
#include "game/ecs/binding/hooks/AddResourceComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddResourceComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddResource(resource);
}

} // namespace Velmora
