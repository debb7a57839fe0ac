#pragma once
// On a character: its bone bodies (every rigid body on the object and below, without the character's
// own body) stand kinematic with the authored collision detection mode once the entity is made.
// A bone below the root bone whose joint has no connected body is reported (object, bone, field) and
// its joint is switched off, so the bone stays with the skeleton instead of hanging in the world.

#include <vector>

#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine

namespace Velmora {

class RagdollBehaviour final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    engine::CollisionDetectionMode collisionDetectionMode = engine::CollisionDetectionMode::Discrete;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    const std::vector<engine::Rigidbody*>& Bones() const { return _ragdoll; }
    // The number of bone joints reported as broken when the character woke.
    int BrokenJoints() const { return _brokenJoints; }

protected:
    void Awake() override;

private:
    engine::Rigidbody* _rb = nullptr;
    engine::Animator* _animator = nullptr;
    std::vector<engine::Rigidbody*> _ragdoll;
    int _brokenJoints = 0;
};

} // namespace Velmora
