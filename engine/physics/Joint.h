#pragma once
// Base of the constraints that join the Rigidbody on the joint's own object to `connectedBody`
// (or to the world when it is null). Ragdolls put a joint on each bone, connected to its parent
// bone. The joint's frame is fixed from both bodies' poses when the constraint is first made, so
// author bones in their rest pose. The two joined bodies never collide with each other.
//
// The constraint exists while the joint is enabled and both bodies are in the world; it rests
// (costs nothing) while both bodies are kinematic.

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_internal {
struct JointRecord;
class WorldImpl;
} // namespace physics_internal

class Joint : public Component {
public:
    ~Joint() override;

    // Authored: the other body (read when the joint is enabled; use SetConnectedBody later on).
    Rigidbody* connectedBody = nullptr;
    // Authored: the pivot in the own object's local space, and the main axis (local).
    Vector3 anchor{0, 0, 0};
    Vector3 axis{1, 0, 0};

    void SetConnectedBody(Rigidbody* body);
    Rigidbody* ConnectedBody() const { return _connected.Get(); }
    bool IsConstraintActive() const;

protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_internal::WorldImpl;
    PhysicsWorld* _world = nullptr;
    physics_internal::JointRecord* _record = nullptr;
    WeakRef<Rigidbody> _connected;
};

} // namespace engine
