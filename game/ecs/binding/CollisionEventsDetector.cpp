#include "game/ecs/binding/CollisionEventsDetector.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void CollisionEventsDetector::OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) {
    _contexts = &contexts;
    _entity = binding.Entity();
}

void CollisionEventsDetector::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    _contexts = nullptr;
    _entity = nullptr;
}

void CollisionEventsDetector::OnTriggerEnter(engine::Collider& other) {
    Report(other, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnTriggerStay(engine::Collider& other) {
    if (detectStayEvents) Report(other, CollisionEventType::Stay);
}

void CollisionEventsDetector::OnTriggerExit(engine::Collider& other) {
    Report(other, CollisionEventType::Exit);
}

void CollisionEventsDetector::Report(engine::Collider& other, CollisionEventType type) {
    GameEntity* detector = _entity.Get();
    if (!_contexts || !detector) return;
    auto* binding = other.GetSceneObject().GetComponentInParent<SceneObjectEntity>();
    // No binding, or its own (a character's detector touches the bones of its own ragdoll at every step).
    if (!binding || binding->Entity() == detector) return;
    _contexts->input.CreateEntity()->AddTrigger(detector, binding->Entity(), type);
}

} // namespace Velmora
