#pragma once
// A body simulated by the physics world. Its shape is made of the solid colliders on the same
// object (colliders on child objects stay separate; see Collider.h).
//
// Dynamic bodies are moved by the world: after every Simulate their pose is written back to the
// object's transform (parents before children, so ragdoll bones nested in a skeleton land where the
// simulation put them). Moving the transform of a dynamic body by code teleports it (velocity kept).
// Kinematic bodies follow their object's transform: at every Simulate they move to wherever the
// transform is, pushing dynamic bodies out of their way; their velocity is the one of that motion.
//
// Units: metres, seconds, kilograms; angular velocity in radians per second.
// Values set while the body is not in the world (object inactive) are kept and applied when it joins.
// A body at rest falls asleep; setting a velocity, adding a force or moving it wakes it.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace physics_internal {
struct BodyRecord;
class WorldImpl;
} // namespace physics_internal

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    // Authored settings (also settable at run time).
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Linear drag per second: the velocity shrinks by exp(-drag) each second without other forces.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    CollisionDetectionMode DetectionMode() const { return _detectionMode; }
    void SetDetectionMode(CollisionDetectionMode mode);
    // Keeps the body from rotating (characters' main bodies).
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // State.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    // The body's pose (its object's origin). Setting it moves the object too, at once.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // For kinematic bodies: move the transform; the body travels there during the next Simulate.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    bool IsInWorld() const { return _record != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_internal::WorldImpl;
    void SettingsChanged();

    PhysicsWorld* _world = nullptr;
    physics_internal::BodyRecord* _record = nullptr;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    CollisionDetectionMode _detectionMode = CollisionDetectionMode::Discrete;
    // Kept while outside the world.
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
};

} // namespace engine
