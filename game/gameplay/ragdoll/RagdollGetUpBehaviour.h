#pragma once
// On a character's root: turns its bone bodies into a limp ragdoll and stands it up again.
//
//   SwitchRagdoll(on)   animator, navigation agent and the entity's Collider off; every bone's gravity
//                       follows `on`, its kinematic flag the opposite, its velocity that of the root bone
//                       (which then stops when going limp). A missing bone ends it there.
//   GetUp()             (restarts a running one) waits lyingTime (half for the player), then until
//                       "Floor" is under the root bone (checked every 0.1 s), moves the root under the ragdoll and turns it to
//                       the stand-up heading, blends the bones for 0.5 s to the first pose of the
//                       get-up animation ("GetUpBack" lying on the back, "GetUpBelly" on the belly),
//                       lets the animator play it, then re-enables Collider, agent and controller and
//                       removes Pushed. One that never lands stays down until a fall-off rescue.
//   instantGetUp()      the rescue: root under the ragdoll, animator and movement back on at once.
// The two first poses are captured when the character first starts, by playing each get-up state.
// `model` (optional: a skin that is not bound to the bones) hangs off the root bone while the ragdoll
// is limp and while it gets up, as it hung in the standing pose, so a knocked character is seen
// thrown and lying, not standing beside its invisible bones; standing, it is back in its place.
// The root takes the Ragdoll component of its entity. Each stand-up raises a CharacterGotUp fact.

#include <array>
#include <cstddef>
#include <vector>

#include "ecs/EntityRef.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
} // namespace engine

namespace Velmora {

class GameEntity;

class RagdollGetUpBehaviour final : public engine::Behaviour,
                                    public ISceneObjectEntity,
                                    public engine::di::Injectable<RagdollGetUpBehaviour> {
public:
    static constexpr float BlendDuration = 0.5f;
    static constexpr float GroundRecheck = 0.1f; // seconds between ground checks of a ragdoll in the air

    // Authored.
    engine::Animator* animator = nullptr;
    engine::Rigidbody* ragdollRigidbody = nullptr; // the root bone (hips)
    engine::Rigidbody* mainRigidbody = nullptr;    // the character root's own body (none for the player)
    engine::Rigidbody* footL = nullptr;
    engine::Rigidbody* footR = nullptr;
    engine::Rigidbody* head = nullptr;
    engine::Transform* model = nullptr;

    void Init(MovementConfig& movementConfig, engine::PhysicsWorld& world);
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;

    void SwitchRagdoll(bool enable);
    void GetUp();
    void ApplyCustomForce(const engine::Vector3& force, engine::ForceMode mode);
    void instantGetUp();
    void RelocateParentToRagdollPosition();
    void RotateParentToRagdollRotation();
    bool isGroundedCheck() const;
    void LerpToGetUp();

    bool IsGettingUp() const { return _getUp != 0 && IsRoutineRunning(_getUp); }
    bool IsBack() const { return _isBack; }
    bool PosesCaptured() const { return _posesCaptured; }
    const std::vector<engine::Rigidbody*>& Bones() const { return _bones; }

    // The stand-up heading (yaw only) of a root at `root`: towards the head lying on the belly,
    // towards the point between the feet lying on the back. The current heading when the target is
    // straight above or below.
    static engine::Quaternion StandUpHeading(const engine::Vector3& root, const engine::Vector3& headPosition,
                                             const engine::Vector3& leftFoot, const engine::Vector3& rightFoot,
                                             bool isBack, const engine::Quaternion& current);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Task<> CapturePoses();
    engine::Task<> GetUpRoutine();
    void StorePose(std::vector<engine::Vector3>& positions, std::vector<engine::Quaternion>& rotations) const;
    void SetBonesKinematic(bool kinematic);
    void EnableMovement(GameEntity& self);

    MovementConfig* _movementConfig = nullptr;
    engine::PhysicsWorld* _world = nullptr;
    Contexts* _contexts = nullptr;
    ecs::EntityRef<GameEntity> _thisEntity;
    engine::NavMeshAgent* _navMeshAgent = nullptr;
    std::vector<engine::Rigidbody*> _bones;
    std::vector<engine::Vector3> _standUpPositionsBack, _standUpPositionsBelly;
    std::vector<engine::Quaternion> _standUpRotationsBack, _standUpRotationsBelly;
    bool _isBack = false;
    bool _posesCaptured = false;
    // The model's pose in the root bone's frame, and in its parent's, in the standing pose.
    engine::Vector3 _modelOnBone{0}, _modelLocalPosition{0};
    engine::Quaternion _modelOnBoneRotation = engine::math::Identity(), _modelLocalRotation = engine::math::Identity();
    bool _modelFollows = false;
    RoutineId _getUp = 0;
};

} // namespace Velmora
