/*
 * Passes the authored scoreMultiplier on to the entity unchecked; an untouched area passes the
 * default, 10.
 */
#include "game/ecs/binding/hooks/AddCustomShootAreaComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddCustomShootAreaComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddCustomShootArea(scoreMultiplier);
}

} // namespace Velmora
