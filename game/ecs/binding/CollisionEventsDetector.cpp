/*
 * Filters trigger callbacks down to contacts with another binding and queues each as an Input
 * entity for later systems. The three callbacks funnel into Report, which works only between
 * OnEntityCreated and OnEntityDestroyed, while the stored context and entity are set. Report
 * resolves the other side through BindingOf, whose remembered answers hold only for one scene
 * structure version.
 */
#include "game/ecs/binding/CollisionEventsDetector.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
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
    SceneObjectEntity* binding = BindingOf(other);
    if (!binding) return;
    if (binding->Entity() == detector) {
        // Its own: a character's detector touches the bones of its own ragdoll at every step; the
        // physics world need not look for that contact again.
        if (auto* own = GetSceneObject().GetComponent<engine::Collider>())
            GetEngine().GetModule<engine::PhysicsWorld>().IgnoreCollision(*own, other);
        return;
    }
    _contexts->input.CreateEntity()->AddTrigger(detector, binding->Entity(), type);
}

SceneObjectEntity* CollisionEventsDetector::BindingOf(engine::Collider& other) {
    constexpr std::size_t MaxKnown = 64; // a detector meets a few dozen colliders; forget them all past that
    // The limit is tested before the lookup: with 64 entries stored, the next call clears them
    // even for a known collider and leaves one entry.
    if (_bindingsVersion != engine::SceneObject::StructureVersion() || _bindings.size() == MaxKnown) {
        _bindings.clear();
        _bindingsVersion = engine::SceneObject::StructureVersion();
    }
    // The id is compared too because a new collider can occupy the address of a destroyed one.
    for (const KnownBinding& known : _bindings)
        if (known.collider == &other && known.colliderId == other.InstanceId()) return known.binding;
    auto* binding = other.GetSceneObject().GetComponentInParent<SceneObjectEntity>();
    // A null result is stored as well, so a collider under no binding does not repeat the walk.
    _bindings.push_back({&other, other.InstanceId(), binding});
    return binding;
}

} // namespace Velmora
