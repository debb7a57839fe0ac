/*
 * Copies a pointer to the scene object's Animator onto its entity, so that systems can reach it
 * from there.
 */
#include "game/ecs/binding/hooks/AddAnimatorComponent.h"

#include "ecsgen/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddAnimatorComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    auto* component = binding.GetSceneObject().GetComponent<engine::Animator>();
    // Returning here keeps a null animator from ever being stored by this hook.
    if (!component) {
        engine::Log::Error("AddAnimatorComponent: '{}' has no animator", binding.GetSceneObject().Name());
        return;
    }
    binding.Entity()->AddAnimator(component);
}

} // namespace Velmora
