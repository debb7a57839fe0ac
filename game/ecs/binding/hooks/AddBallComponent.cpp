/*
 * Hands the authored colours and trails to the new Ball component; a trail left unset is passed on
 * as null.
 */
#include "game/ecs/binding/hooks/AddBallComponent.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddBallComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddBall(nullptr, originalTrailColor, scoreMultiplierTrailColor, ballTrail,
                              knockoutTrail, nullptr);
}

} // namespace Velmora
