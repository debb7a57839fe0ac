/*
 * Gives the ball code one place to change a ball's body, collider, trail and parent. The component
 * helpers do nothing when the entity lacks the component or its pointer is null, so callers need
 * no checks of their own. ParentTo and Unparent work as a pair through BallBehaviour, which holds
 * the parent to go back to.
 */
#include "game/gameplay/balls/BallObjects.h"

#include "ecsgen/Entities.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/balls/BallBehaviour.h"

namespace Velmora::BallObjects {

void SetTrailShown(engine::TrailRenderer* trail, bool shown) {
    if (trail) trail->GetSceneObject().SetActive(shown);
}

void SetTrailStartColor(engine::TrailRenderer* trail, const engine::Color& color) {
    if (trail) trail->startColor = color;
}

void SetKinematic(GameEntity& ball, bool kinematic) {
    if (ball.hasRigidBody() && ball.rigidBody()->value) ball.rigidBody()->value->SetKinematic(kinematic);
}

void SetColliderEnabled(GameEntity& ball, bool enabled) {
    if (ball.hasSphereCollider() && ball.sphereCollider()->value) ball.sphereCollider()->value->SetEnabled(enabled);
}

void SetColliderRadius(GameEntity& ball, float radius) {
    if (ball.hasSphereCollider() && ball.sphereCollider()->value) ball.sphereCollider()->value->SetRadius(radius);
}

void AddVelocityChange(GameEntity& ball, const engine::Vector3& change) {
    if (ball.hasRigidBody() && ball.rigidBody()->value)
        ball.rigidBody()->value->AddForce(change, engine::ForceMode::VelocityChange);
}

// An object without BallBehaviour has no remembered home and ends up with no parent.
void Unparent(GameEntity& ball) {
    if (!ball.hasSceneObject()) return;
    engine::SceneObject& object = *ball.sceneObject()->instance;
    auto* behaviour = object.GetComponent<BallBehaviour>();
    object.GetTransform().SetParent(behaviour ? behaviour->HomeParent() : nullptr, true);
}

void ParentTo(GameEntity& ball, engine::Transform& parent, bool worldPositionStays) {
    if (!ball.hasSceneObject()) return;
    engine::SceneObject& object = *ball.sceneObject()->instance;
    // This must come before SetParent: afterwards the current parent would be the hand or column,
    // and Unparent would send the ball back there.
    if (auto* behaviour = object.GetComponent<BallBehaviour>()) behaviour->RememberHome();
    object.GetTransform().SetParent(&parent, worldPositionStays);
}

} // namespace Velmora::BallObjects
