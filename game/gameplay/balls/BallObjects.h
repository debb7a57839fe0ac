#pragma once
// Small operations on a ball's scene-side pieces shared by the stack, the throw and the landing rule.

#include "engine/math/Math.h"

namespace engine {
class TrailRenderer;
class Transform;
}

namespace Velmora {

class GameEntity;

namespace BallObjects {

// Shows or hides the object of a trail (no trail: nothing).
void SetTrailShown(engine::TrailRenderer* trail, bool shown);
void SetTrailStartColor(engine::TrailRenderer* trail, const engine::Color& color);
// The ball's RigidBody / SphereCollider components, when the entity holds them.
void SetKinematic(GameEntity& ball, bool kinematic);
void SetColliderEnabled(GameEntity& ball, bool enabled);
void SetColliderRadius(GameEntity& ball, float radius);
void AddVelocityChange(GameEntity& ball, const engine::Vector3& change);
// Takes the ball's object out of a character's hands or column: it goes back under the object it
// hung from when the pool handed it out (so pool cleaning still finds it), keeping its world pose.
void Unparent(GameEntity& ball);
// Parents the ball's object to `parent`, first remembering where the pool hung it.
void ParentTo(GameEntity& ball, engine::Transform& parent, bool worldPositionStays);

} // namespace BallObjects
} // namespace Velmora
