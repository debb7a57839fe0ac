/*
 * Moves an upright capsule by sweeping it through the world and sliding along what it hits. Move
 * does the work and records velocity, touched sides and grounding. SimpleMove adds gravity and
 * calls Move, relying on the grounding left by the previous call. Disabling clears this state, so
 * a re-enabled controller starts at rest.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A few slides are enough to settle into a corner.
constexpr int MaxSlides = 4;

} // namespace

void CharacterController::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    s.direction = CapsuleDirection::Y;
    return s;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    _velocity = Vector3(0);
    _grounded = false;
    _fallSpeed = 0;
    _flags = CollisionNone;
}

CollisionFlags CharacterController::Move(const Vector3& displacement) {
    physics_internal::ColliderRecord* record = Record();
    if (!record || !World()) return CollisionNone;
    physics_internal::WorldImpl& world = World()->Internal();
    Transform& t = GetTransform();
    // Sweeps work on the capsule's centre, so the offset is added here and taken off again before
    // the object is placed.
    Vector3 offset = t.Rotation() * (Center() * t.LossyScale());
    Vector3 start = t.Position() + offset;
    Vector3 position = start;
    unsigned flags = CollisionNone;
    // A move below the limit skips the sweep, so it touches nothing and leaves the controller
    // ungrounded.
    if (math::Magnitude(displacement) >= minMoveDistance) {
        float skin = std::max(skinWidth, 1e-4f);
        float groundCos = std::cos(slopeLimit * math::Deg2Rad);
        // Pushes the capsule out of existing overlaps so that the sweep starts from a free
        // position.
        position += world.ControllerPenetration(*record, position);
        Vector3 remaining = displacement;
        for (int i = 0; i < MaxSlides; ++i) {
            float length = math::Magnitude(remaining);
            if (length < 1e-6f) break;
            Vector3 direction = remaining / length;
            // Reach one skin further so that a surface within the skin counts as touched.
            float reach = length + skin;
            physics_internal::SweepHit hit;
            if (!world.SweepController(*record, position, position + direction * reach, hit)) {
                position += remaining;
                break;
            }
            // Stops one skin short of the hit. With length 1, skin 0.02 and a hit at fraction 0.5,
            // travel is 0.51 - 0.02 = 0.49.
            float travel = std::clamp(hit.fraction * reach - skin, 0.0f, length);
            position += direction * travel;
            if (hit.normal.y >= groundCos) flags |= CollisionBelow;
            else if (hit.normal.y <= -groundCos) flags |= CollisionAbove;
            else flags |= CollisionSides;
            Vector3 rest = direction * (length - travel);
            // Drops the part that points into the surface: a rest of (1, -1, 0) on a flat floor
            // becomes (1, 0, 0).
            remaining = rest - hit.normal * math::Dot(rest, hit.normal);
        }
        position += world.ControllerPenetration(*record, position);
    }
    world.PlaceController(*record, position);
    t.SetPosition(position - offset);
    float dt = GetEngine().GetTime().DeltaTime();
    _velocity = dt > 0 ? (position - start) / dt : Vector3(0);
    _flags = static_cast<CollisionFlags>(flags);
    _grounded = (flags & CollisionBelow) != 0;
    return _flags;
}

bool CharacterController::SimpleMove(const Vector3& velocity) {
    if (!Record() || !World()) return false;
    float dt = GetEngine().GetTime().DeltaTime();
    if (_grounded) _fallSpeed = 0;
    // Gravity is added even on the ground: the small downward move touches the floor again,
    // without which Move would report no grounding.
    _fallSpeed += World()->Gravity().y * dt;
    Move(Vector3(velocity.x * dt, _fallSpeed * dt, velocity.z * dt));
    if (_grounded) _fallSpeed = 0;
    return _grounded;
}

} // namespace engine
