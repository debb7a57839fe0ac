#pragma once
// Base of every collision shape component (sphere, box, capsule, mesh, character controller).
//
// A collider takes part in the physics world while it is enabled and its object is active in the
// hierarchy: it joins in OnEnable and leaves in OnDisable. Leaving ends its trigger contacts at
// once with an exit callback (see docs/physics.md).
//
// Ownership of the shape: a solid collider on the same object as an enabled Rigidbody is part of
// that body and moves with it. Any other collider (triggers, colliders without a body on their own
// object) is a separate object of the world that follows its scene object's transform at every
// Simulate. The object's layer decides what it collides with (the world's CollisionMatrix).
//
// Trigger contacts are reported to the behaviours of the collider's own object (not to the
// object of the body it belongs to), during PhysicsWorld::Simulate.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_internal {
struct ColliderRecord;
class WorldImpl;
} // namespace physics_internal

// A plain description of a collider's shape in its object's local space (before the object's scale).
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Mesh };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;                               // sphere, capsule
    Vector3 size{1, 1, 1};                              // box: full extents
    float height = 2;                                   // capsule: total length, caps included
    CapsuleDirection direction = CapsuleDirection::Y;   // capsule
    const std::vector<Vector3>* vertices = nullptr;     // mesh
    const std::vector<int>* triangles = nullptr;        // mesh: three indices per triangle
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    // Takes effect at once (the collider rejoins the world as the other kind).
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    // Surface response; read when the collider joins the world or its shape changes.
    float friction = 0.6f;
    float bounciness = 0.0f;

    // The enabled rigid body this collider belongs to or sits below (own object first, then
    // ancestors); null for static colliders.
    Rigidbody* AttachedRigidbody() const;
    // True while the collider takes part in the world.
    bool IsInWorld() const { return _record != nullptr; }
    // World position of the shape's centre.
    Vector3 WorldCenter() const;

    virtual ColliderShape Shape() const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a size field changed at run time.
    void ShapeChanged();
    physics_internal::ColliderRecord* Record() const { return _record; }
    PhysicsWorld* World() const { return _world; }

private:
    friend class physics_internal::WorldImpl;
    PhysicsWorld* _world = nullptr;
    physics_internal::ColliderRecord* _record = nullptr;
    bool _isTrigger = false;
    Vector3 _center{0, 0, 0};
};

} // namespace engine
