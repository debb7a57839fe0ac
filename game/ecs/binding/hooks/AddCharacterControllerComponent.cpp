/*
 * Looks up the CharacterController on the scene object and stores the pointer on its entity.
 */
#include "game/ecs/binding/hooks/AddCharacterControllerComponent.h"

#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddCharacterControllerComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    auto* component = binding.GetSceneObject().GetComponent<engine::CharacterController>();
    // After the error the entity stays bound but lacks CharacterController, so later code must
    // test for the component before using it.
    if (!component) {
        engine::Log::Error("AddCharacterControllerComponent: '{}' has no character controller",
                           binding.GetSceneObject().Name());
        return;
    }
    binding.Entity()->AddCharacterController(component);
}

} // namespace Velmora
