/*
 * Looks up the Collider on the scene object and stores the pointer on its entity.
 */
#include "game/ecs/binding/hooks/AddColliderComponent.h"

#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddColliderComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    auto* component = binding.GetSceneObject().GetComponent<engine::Collider>();
    // Without this exit a null pointer would be added, and Collider is indexed by that very
    // pointer.
    if (!component) {
        engine::Log::Error("AddColliderComponent: '{}' has no collider", binding.GetSceneObject().Name());
        return;
    }
    binding.Entity()->AddCollider(component);
}

} // namespace Velmora
