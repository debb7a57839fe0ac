/*
 * Sets the isScoreDetector flag on the bound entity; the hook does no scoring of its own.
 */
#include "game/ecs/binding/hooks/AddScoreDetectorComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddScoreDetectorComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->isScoreDetector(true);
}

} // namespace Velmora
