/*
 * Holds a body's settings and velocities in members and passes them on to a Bullet body while the
 * component has a record in the world. With a record, pose and velocity are read from the live
 * Bullet body; without one they come from the transform and the stored members. Enabling adds the
 * component to the world and disabling removes it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::ToBt;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    _world = &GetEngine().GetModule<PhysicsWorld>();
    _world->Internal().Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Internal().Remove(*this);
}

void Rigidbody::SettingsChanged() {
    // Without a record the new value simply stays in its member.
    if (_world && _record) _world->Internal().SettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    // An unchanged value returns early and spares the world an update; the mass and drag setters
    // report every call.
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetDetectionMode(CollisionDetectionMode mode) {
    _detectionMode = mode;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const { return _record ? FromBt(_record->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    if (!_record) return;
    _record->body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so a new velocity would have no effect without waking
    // it.
    if (!_isKinematic) _record->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _record ? FromBt(_record->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (!_record) return;
    _record->body->setAngularVelocity(ToBt(radiansPerSecond));
    if (!_isKinematic) _record->body->activate(true);
}

Vector3 Rigidbody::Position() const {
    return _record ? FromBt(_record->body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return _record ? FromBt(_record->body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    // A teleport takes a whole pose, so the current rotation is passed along unchanged.
    if (_world && _record) _world->Internal().Teleport(*this, {position, Rotation()});
    else GetTransform().SetPosition(position);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (_world && _record) _world->Internal().Teleport(*this, {Position(), rotation});
    else GetTransform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only the transform moves here, so Position() keeps returning the body's old place until the
    // next Simulate.
    if (_isKinematic) GetTransform().SetPosition(position);
    else SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (_isKinematic) GetTransform().SetRotation(rotation);
    else SetRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_record || _isKinematic) return;
    btRigidBody& body = *_record->body;
    body.activate(true);
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    // Dividing by the inverse mass multiplies by the mass, which Bullet then cancels. With mass 2,
    // a value of 10 and dt 0.02, the force is 20 and the speed gain 0.2; Force mode would give
    // 0.1, Impulse 5 and VelocityChange 10.
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force) / body.getInvMass()); break;
    case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force)); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!_record || _isKinematic) return;
    btRigidBody& body = *_record->body;
    body.activate(true);
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    // Inverting the inverse inertia gives the world-space inertia tensor; multiplying by it makes
    // t the angular acceleration, whatever the body's mass distribution.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + t); break;
    }
}

bool Rigidbody::IsSleeping() const {
    // False for a body outside the world and for a kinematic one, whatever Bullet's state says.
    return _record && !_isKinematic && _record->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (_record && !_isKinematic) _record->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!_record || _isKinematic) return;
    // Both velocities are cleared first, so the body does not resume its old motion when something
    // wakes it.
    _record->body->setLinearVelocity(btVector3(0, 0, 0));
    _record->body->setAngularVelocity(btVector3(0, 0, 0));
    _record->body->setActivationState(ISLAND_SLEEPING);
}

} // namespace engine
