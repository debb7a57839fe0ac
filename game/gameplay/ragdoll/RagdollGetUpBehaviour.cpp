/*
 * Switches a character's bones between physics and animation and runs the timed routine that
 * brings it from lying to standing. Awake gathers the bones, and their order indexes the four pose
 * arrays that CapturePoses fills and LerpToGetUp reads. SwitchRagdoll and ApplyCustomForce make
 * the body limp and throw it, then GetUpRoutine moves the root under it, blends the bones and
 * hands them back to the animator. LateUpdate carries the separate model along meanwhile. Since
 * the root is an ancestor of the bones, code that moves it saves the root bone's world pose first
 * and writes it back afterwards.
 */
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"

#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/gameplay/ragdoll/GetUpKind.h"

namespace Velmora {

// Must run before a get-up reaches its ground check: isGroundedCheck uses both pointers without
// testing them. Neither object is owned here, so both have to outlive this behaviour.
void RagdollGetUpBehaviour::Init(MovementConfig& movementConfig, engine::PhysicsWorld& world) {
    _movementConfig = &movementConfig;
    _world = &world;
}

void RagdollGetUpBehaviour::Awake() {
    _bones.clear();
    GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(_bones, true);
    // The character's own body is not a bone; left in, it would go limp and be blended with the
    // skeleton.
    std::erase(_bones, mainRigidbody);
    _navMeshAgent = GetSceneObject().GetComponentInParent<engine::NavMeshAgent>();
    // One entry per bone, so that index i means the same bone in every array. Until CapturePoses
    // has finished, the entries are zero positions and identity rotations.
    _standUpPositionsBack.assign(_bones.size(), engine::Vector3(0));
    _standUpPositionsBelly.assign(_bones.size(), engine::Vector3(0));
    _standUpRotationsBack.assign(_bones.size(), engine::math::Identity());
    _standUpRotationsBelly.assign(_bones.size(), engine::math::Identity());
}

void RagdollGetUpBehaviour::Start() {
    if (model && ragdollRigidbody) {
        const engine::Transform& bone = ragdollRigidbody->GetTransform();
        // The model's offset is expressed in the root bone's frame, so LateUpdate can rebuild it
        // wherever the bone lies. With an unrotated bone at (0, 1, 0) and the model at the origin
        // the offset is (0, -1, 0); once the bone lies at (5, 0.2, 3) rolled 90 degrees about z,
        // the model is placed at (6, 0.2, 3).
        const engine::Quaternion toBone = engine::math::Inverse(bone.Rotation());
        _modelOnBone = toBone * (model->Position() - bone.Position());
        _modelOnBoneRotation = toBone * model->Rotation();
        _modelLocalPosition = model->LocalPosition();
        _modelLocalRotation = model->LocalRotation();
    }
    // Started after the offsets are taken, because the capture plays get-up states that move the
    // bones away from the standing pose.
    if (animator && animator->controller) StartRoutine(CapturePoses());
}

void RagdollGetUpBehaviour::LateUpdate() {
    if (!model || !ragdollRigidbody) return;
    // The routine check covers the stretches of the get-up in which the bones are kinematic, such
    // as the turning of the root and the final animation.
    const bool down = !ragdollRigidbody->IsKinematic() || IsGettingUp();
    if (down) {
        const engine::Transform& bone = ragdollRigidbody->GetTransform();
        model->SetPositionAndRotation(bone.Position() + bone.Rotation() * _modelOnBone,
                                      bone.Rotation() * _modelOnBoneRotation);
    } else if (_modelFollows) {
        // Runs once, on the first standing frame after following; later frames leave the model's
        // local pose alone.
        model->SetLocalPosition(_modelLocalPosition);
        model->SetLocalRotation(_modelLocalRotation);
    }
    _modelFollows = down;
}

void RagdollGetUpBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) {
    _contexts = &contexts;
    GameEntity* self = binding.Entity();
    _thisEntity = self;
    // Collected afresh instead of read from _bones, so the component is complete whether or not
    // Awake has run.
    std::vector<engine::Rigidbody*> bones;
    GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(bones, true);
    std::erase(bones, mainRigidbody);
    if (self->hasRagdoll()) self->ReplaceRagdoll(this, bones);
    else self->AddRagdoll(this, bones);
}

void RagdollGetUpBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity& binding) {
    if (GameEntity* self = binding.Entity(); self && self->hasRagdoll()) self->RemoveRagdoll();
    // With the reference cleared, a get-up still waiting finds no entity and ends before it
    // re-enables movement.
    _thisEntity = nullptr;
}

engine::Task<> RagdollGetUpBehaviour::CapturePoses() {
    animator->SetEnabled(true);
    animator->SetTrigger("GetUpBack");
    // The trigger only requests the state; the bones are read after two frame ends, when the
    // animator has had time to pose them.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    StorePose(_standUpPositionsBack, _standUpRotationsBack);
    animator->SetTrigger("GetUpBelly");
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    StorePose(_standUpPositionsBelly, _standUpRotationsBelly);
    animator->Rebind();
    // Set last, so PosesCaptured() is true only when both the back and the belly pose are stored.
    _posesCaptured = true;
}

void RagdollGetUpBehaviour::StorePose(std::vector<engine::Vector3>& positions,
                                      std::vector<engine::Quaternion>& rotations) const {
    for (std::size_t i = 0; i < _bones.size() && i < positions.size(); ++i) {
        if (!_bones[i]) continue;
        const engine::Transform& t = _bones[i]->GetTransform();
        // Local values keep the pose independent of where the character stands and which way it
        // faces.
        positions[i] = t.LocalPosition();
        rotations[i] = t.LocalRotation();
    }
}

void RagdollGetUpBehaviour::SwitchRagdoll(bool enable) {
    // The animator goes off in both directions, so a caller that wants animation after
    // SwitchRagdoll(false) has to enable it afterwards.
    if (animator) animator->SetEnabled(false);
    if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
    GameEntity* self = _thisEntity.Get();
    if (self && self->hasCollider() && self->collider()->value) self->collider()->value->SetEnabled(false);
    // Read before the loop, so every bone gets the same speed even though the loop overwrites the
    // root bone's own velocity.
    const engine::Vector3 rootVelocity = ragdollRigidbody ? ragdollRigidbody->Velocity() : engine::Vector3(0);
    for (engine::Rigidbody* bone : _bones) {
        if (!bone) return;
        bone->SetUseGravity(enable);
        bone->SetVelocity(rootVelocity);
        bone->SetKinematic(!enable);
    }
    if (enable && ragdollRigidbody) ragdollRigidbody->SetVelocity(engine::Vector3(0));
}

void RagdollGetUpBehaviour::ApplyCustomForce(const engine::Vector3& force, engine::ForceMode mode) {
    // A force or an impulse acts on the ragdoll as a whole: shared out by mass, every bone gains the
    // same speed and the body flies as one, instead of the light limbs flailing round a torso that
    // hardly moves.
    const bool shared = mode == engine::ForceMode::Force || mode == engine::ForceMode::Impulse;
    // An impulse of 60 on bones of mass 10 and 5 is split into 40 and 20, and both gain a speed of
    // 4. Other modes, or a total mass of zero, give each bone the full value.
    float total = 0;
    for (engine::Rigidbody* bone : _bones)
        if (bone) total += bone->Mass();
    for (engine::Rigidbody* bone : _bones)
        if (bone) bone->AddForce(shared && total > 0 ? force * (bone->Mass() / total) : force, mode);
    if (!mainRigidbody || !ragdollRigidbody) return;
    // The root follows the ragdoll, the ragdoll stays where it is.
    engine::Transform& bone = ragdollRigidbody->GetTransform();
    // Moving the root drags its children along, so the bone's world position is kept and restored.
    const engine::Vector3 lying = bone.Position();
    mainRigidbody->GetTransform().SetPosition(lying);
    bone.SetPosition(lying);
}

void RagdollGetUpBehaviour::RelocateParentToRagdollPosition() {
    if (!ragdollRigidbody) return;
    engine::Transform& bone = ragdollRigidbody->GetTransform();
    const engine::Vector3 p = bone.Position();
    // The root is put at height 0: a bone at (4, 0.3, -2) gives a root at (4, 0, -2), while the
    // bone itself stays at 0.3.
    GetSceneObject().GetTransform().SetPosition(engine::Vector3(p.x, 0, p.z));
    bone.SetPosition(p);
}

engine::Quaternion RagdollGetUpBehaviour::StandUpHeading(const engine::Vector3& root, const engine::Vector3& headPosition,
                                                        const engine::Vector3& leftFoot, const engine::Vector3& rightFoot,
                                                        bool isBack, const engine::Quaternion& current) {
    // Lying on the back with the root at the origin and the feet at (-0.2, 0, -1) and (0.2, 0,
    // -1), the target is (0, 0, -1) and the character will face -z.
    const engine::Vector3 target = isBack ? rightFoot + (leftFoot - rightFoot) * 0.5f : headPosition;
    const engine::Vector3 d(target.x - root.x, 0, target.z - root.z);
    // A near-zero direction has no heading, so the current one is flattened instead; if that
    // points straight up or down too, identity is returned.
    if (engine::math::SqrMagnitude(d) < 1e-10f) {
        const engine::Vector3 f = current * engine::math::Forward;
        const engine::Vector3 level(f.x, 0, f.z);
        return engine::math::SqrMagnitude(level) < 1e-10f ? engine::math::Identity() : engine::math::LookRotation(level);
    }
    return engine::math::LookRotation(d);
}

void RagdollGetUpBehaviour::RotateParentToRagdollRotation() {
    if (!ragdollRigidbody) return;
    engine::Transform& bone = ragdollRigidbody->GetTransform();
    // The root bone's forward axis pointing up, or exactly level, counts as lying on the back.
    _isBack = bone.Forward().y >= 0;
    engine::Transform& root = GetSceneObject().GetTransform();
    // A missing foot or head is replaced by the root bone's position. With the root already under
    // that bone, a target made only of such replacements leaves the heading as it was.
    const engine::Vector3 lf = footL ? footL->GetTransform().Position() : bone.Position();
    const engine::Vector3 rf = footR ? footR->GetTransform().Position() : bone.Position();
    const engine::Vector3 h = head ? head->GetTransform().Position() : bone.Position();
    const engine::Vector3 p = bone.Position();
    const engine::Quaternion q = bone.Rotation();
    root.SetRotation(StandUpHeading(root.Position(), h, lf, rf, _isBack, root.Rotation()));
    bone.SetPositionAndRotation(p, q);
}

bool RagdollGetUpBehaviour::isGroundedCheck() const {
    if (!ragdollRigidbody) return false;
    engine::RaycastHit hit;
    // Only the "Floor" layer counts, so a ragdoll resting on something else is still treated as
    // not landed.
    return _world->Raycast(ragdollRigidbody->GetTransform().Position(), engine::Vector3(0, -1, 0),
                           _movementConfig->groundCheckDistance, engine::Layers::GetMask({"Floor"}), hit);
}

void RagdollGetUpBehaviour::LerpToGetUp() {
    const auto& positions = _isBack ? _standUpPositionsBack : _standUpPositionsBelly;
    const auto& rotations = _isBack ? _standUpRotationsBack : _standUpRotationsBelly;
    for (std::size_t i = 0; i < _bones.size() && i < positions.size(); ++i) {
        if (!_bones[i]) continue;
        engine::Transform& t = _bones[i]->GetTransform();
        // The tweens last BlendDuration, the same time GetUpRoutine waits before it freezes the
        // bones.
        engine::tweens::LocalMove(t, positions[i], BlendDuration);
        engine::tweens::LocalRotate(t, rotations[i], BlendDuration);
    }
}

void RagdollGetUpBehaviour::SetBonesKinematic(bool kinematic) {
    for (engine::Rigidbody* bone : _bones)
        if (bone) bone->SetKinematic(kinematic);
}

void RagdollGetUpBehaviour::GetUp() {
    if (mainRigidbody) mainRigidbody->SetKinematic(true);
    if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
    // The earlier routine is stopped first, so two of them can't move the same root and bones; the
    // lying time starts again from zero.
    if (_getUp) StopRoutine(_getUp);
    _getUp = StartRoutine(GetUpRoutine());
}

engine::Task<> RagdollGetUpBehaviour::GetUpRoutine() {
    GameEntity* self = _thisEntity.Get();
    const float lying = _movementConfig ? _movementConfig->lyingTime : 0.5f;
    // With a lyingTime of 2 the player waits 1 second and other characters 2.
    co_await engine::WaitForSeconds(self && self->isPlayer() ? lying * 0.5f : lying);
    // Flung into the air (a bumper, a knockout) it is not over the floor yet after lying: it keeps
    // checking until it lands instead of lying forever; one that falls off is rescued below the field.
    while (!isGroundedCheck()) co_await engine::WaitForSeconds(GroundRecheck);
    _isBack = ragdollRigidbody->GetTransform().Forward().y >= 0;
    RelocateParentToRagdollPosition();
    // Held kinematic across the frame waits, the bones are not moved by physics while the root is
    // turned beneath them.
    SetBonesKinematic(true);
    co_await engine::EndOfFrame();
    RotateParentToRagdollRotation();
    co_await engine::EndOfFrame();
    SetBonesKinematic(false);
    LerpToGetUp();
    co_await engine::WaitForSeconds(BlendDuration);
    // Makes the bones kinematic and weightless for the animator. It also disables the animator, so
    // it has to come before the enabling below.
    SwitchRagdoll(false);
    // The copy keeps the trigger, the standing time and the reported kind in agreement across the
    // wait.
    const bool back = _isBack;
    if (animator) {
        animator->SetTrigger(back ? "GetUpBack" : "GetUpBelly");
        animator->SetEnabled(true);
    }
    const float standing = _movementConfig ? (back ? _movementConfig->getUpTimeFromBack : _movementConfig->getUpTimeFromBelly)
                                           : 0.5f;
    co_await engine::WaitForSeconds(standing);
    // Fetched again because the entity may have been destroyed during the waits.
    self = _thisEntity.Get();
    if (!self) co_return;
    EnableMovement(*self);
    if (self->hasPushed()) self->RemovePushed();
    _contexts->fact.CreateEntity()->AddCharacterGotUp(self, back ? GetUpKind::Back : GetUpKind::Belly);
}

// Undoes what SwitchRagdoll turned off, and also enables the character controller, which
// SwitchRagdoll does not touch.
void RagdollGetUpBehaviour::EnableMovement(GameEntity& self) {
    if (self.hasCollider() && self.collider()->value) self.collider()->value->SetEnabled(true);
    if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
    if (self.hasCharacterController() && self.characterController()->value)
        self.characterController()->value->SetEnabled(true);
}

void RagdollGetUpBehaviour::instantGetUp() {
    // A routine left running would later make the bones dynamic again and blend a character that
    // already stands.
    if (_getUp) StopRoutine(_getUp);
    RelocateParentToRagdollPosition();
    // Standing bones are kinematic and weightless: the animator moves them again from here.
    for (engine::Rigidbody* bone : _bones)
        if (bone) {
            bone->SetUseGravity(false);
            bone->SetKinematic(true);
        }
    if (animator) animator->SetEnabled(true);
    // The root keeps its heading and no blend is played. The fact carries Rescue, so listeners can
    // tell this from a normal stand-up.
    if (GameEntity* self = _thisEntity.Get()) {
        EnableMovement(*self);
        _contexts->fact.CreateEntity()->AddCharacterGotUp(self, GetUpKind::Rescue);
    }
}

} // namespace Velmora
