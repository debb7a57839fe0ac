/*
 * Stores the scene object's Rigidbody on its entity. A missing body is passed over silently,
 * unlike in the collider and animator hooks.
 */
#include "game/ecs/binding/hooks/AddRigidBodyComponent.h"

#include "ecsgen/Entities.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddRigidBodyComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    if (auto* body = binding.GetSceneObject().GetComponent<engine::Rigidbody>())
        binding.Entity()->AddRigidBody(body);
}

} // namespace Velmora
