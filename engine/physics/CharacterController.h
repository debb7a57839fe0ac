#pragma once
// An upright capsule moved by the game, not by the simulation: Move sweeps it through the world at
// once, sliding along what it meets (static, kinematic and dynamic solids; triggers are passed
// through and report contacts at the next Simulate). Dynamic bodies collide with it as with a wall.
// The capsule ignores colliders of its own object's hierarchy (its ragdoll bones).
//
// Move and SimpleMove may be called from a fixed step or a rendered frame; Velocity is the last
// move's displacement divided by the engine's current DeltaTime. Disabled (or inactive) controllers
// do not move and leave the world.

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController final : public Collider {
public:
    // Authored.
    float slopeLimit = 45;     // degrees: steeper ground counts as a wall
    float skinWidth = 0.02f;   // gap kept to surfaces
    float minMoveDistance = 0; // smaller moves are ignored

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    // Moves by `displacement` (world units) with collisions, no gravity. Returns the touched sides.
    CollisionFlags Move(const Vector3& displacement);
    // Moves horizontally at `velocity` (units per second; y ignored) for the current DeltaTime and
    // applies the world's gravity itself, accumulating fall speed while not grounded.
    // Returns whether the controller is grounded afterwards.
    bool SimpleMove(const Vector3& velocity);

    Vector3 Velocity() const { return _velocity; }
    bool IsGrounded() const { return _grounded; }
    CollisionFlags LastCollisionFlags() const { return _flags; }

    ColliderShape Shape() const override;

protected:
    void OnDisable() override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Vector3 _velocity{0};
    float _fallSpeed = 0;
    bool _grounded = false;
    CollisionFlags _flags = CollisionNone;
};

} // namespace engine
