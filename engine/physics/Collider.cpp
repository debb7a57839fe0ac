/*
 * Links a collision shape to the physics world: it joins on enable, leaves on disable and passes
 * on changes in between.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::~Collider() = default;

void Collider::OnEnable() {
    _world = &GetEngine().GetModule<PhysicsWorld>();
    _world->Internal().Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Internal().Remove(*this);
}

void Collider::ShapeChanged() {
    // `_world` stays set after OnDisable, so `_record` tells whether the collider is still in the
    // world.
    if (_world && _record) _world->Internal().ShapeChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (_center == center) return;
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // A body that is not in the world is skipped, and the search goes on to the ancestors.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* rb = t->GetSceneObject().GetComponent<Rigidbody>(); rb && rb->IsInWorld()) return rb;
    return nullptr;
}

Vector3 Collider::WorldCenter() const {
    const Transform& t = GetTransform();
    // Scale first, then rotation, then position, as the centre is in local space.
    return t.Position() + t.Rotation() * (_center * t.LossyScale());
}

} // namespace engine
