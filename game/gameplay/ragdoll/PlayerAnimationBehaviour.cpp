/*
 * Translates a character's entity state into animator parameters, partly by polling and partly by
 * events. OnEntityCreated finds the animator and registers this object as a listener, on the
 * character's own entity for strikes, pushes and falls, and on a separate meta entity for the game
 * result. Update then polls hands and movement each gameplay frame and rescues a character that
 * has dropped below the ground. The strike flags are raised and cleared by callbacks alone, so
 * they hold between events. The meta entity belongs to this object and is released with the
 * character's entity or with the object itself.
 */
#include "game/gameplay/ragdoll/PlayerAnimationBehaviour.h"

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/shared/GameState.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/ImpactReceiver.h"
#include "game/gameplay/takeover/PushedCause.h"

#include <cmath>

#include <fmt/format.h>

namespace Velmora {

void PlayerAnimationBehaviour::Init(MovementConfig& movementConfig) { _movementConfig = &movementConfig; }

// Takes the squared speed, so no square root is needed: 14.5 gives 0.5, and 29, a real speed of
// about 5.4, or anything above gives 1.
float PlayerAnimationBehaviour::SpeedParameter(float squaredSpeed) { return engine::math::Clamp01(squaredSpeed / FullSpeed); }

void PlayerAnimationBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) {
    _contexts = &contexts;
    GameEntity* self = binding.Entity();
    _thisEntity = self;
    _animator = GetSceneObject().GetComponentInChildren<engine::Animator>(true);
    self->AddStrikeAttackListener(this);
    self->AddStrikeAttackRemovedListener(this);
    self->AddPushedListener(this);
    self->AddFallingRemovedListener(this);
    // Drops the listener entity of an earlier binding; otherwise a second call would leave two of
    // them and each result would be reported twice.
    ReleaseMetaEntity();
    MetaEntity* meta = contexts.meta.CreateEntity();
    meta->AddAnyGameResultListener(this);
    _metaEntity = meta;
}

void PlayerAnimationBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    _thisEntity = nullptr;
    ReleaseMetaEntity();
}

void PlayerAnimationBehaviour::OnDestroy() { ReleaseMetaEntity(); }

void PlayerAnimationBehaviour::ReleaseMetaEntity() {
    // The reference yields null once the context has destroyed the entity, and it is cleared
    // below, so calling this from both OnEntityDestroyed and OnDestroy destroys the entity at most
    // once.
    if (MetaEntity* entity = _metaEntity.Get()) entity->Destroy();
    _metaEntity = nullptr;
}

void PlayerAnimationBehaviour::Update() {
    GameEntity* self = _thisEntity.Get();
    if (!self || !_contexts || !self->hasSceneObject()) return;
    if (!InGameplay(_contexts->meta)) return;
    if (self->hasRagdoll() && self->ragdoll()->ragdollGetUp) {
        RagdollGetUpBehaviour& ragdoll = *self->ragdoll()->ragdollGetUp;
        // There is no isPlayer check, so the rescue covers either character. A head at -2.5
        // triggers it, one at exactly -2 does not.
        if (ragdoll.head && ragdoll.head->GetTransform().Position().y < BelowGroundHeight) {
            GameEntity* point = _contexts->game.playerRespawnPointEntity();
            engine::Log::Info(fmt::format("Player Below ground! isPlayerRespawnPoint? {}", point != nullptr));
            ragdoll.instantGetUp();
            // With Pushed gone, the movement parameters at the end of this Update are written
            // again in the same frame.
            if (self->hasPushed()) self->RemovePushed();
            const engine::Vector3 to =
                point && point->hasTransform() ? point->transform()->instance->Position() : engine::Vector3(0);
            self->sceneObject()->instance->GetTransform().SetPosition(to);
        }
    }
    // The arms hold the ball in the hands: in front with both, or with the near one at the side where
    // the character carries it.
    if (_animator) {
        GameEntity* ball = self->hasHands() ? self->hands()->ball.Get() : nullptr;
        _animator->SetBool("carrying", ball != nullptr);
        if (ball && ball->hasTransform() && self->hasTransform()) {
            // In the character's own space x is the sideways offset, and its absolute value treats
            // left and right alike: 0.3 or -0.3 is a side carry, 0.25 is not. Without a ball
            // "carryAtSide" keeps its last value.
            const engine::Vector3 at = self->transform()->instance->InverseTransformPoint(ball->transform()->instance->Position());
            _animator->SetBool("carryAtSide", std::abs(at.x) > SideCarry);
        }
    }
    // While pushed, "isMoving" and "speed" keep the values they had before the push.
    if (!_animator || !self->hasMoving() || self->hasPushed()) return;
    const float speed = self->moving()->speed;
    _animator->SetBool("isMoving", speed > 0);
    _animator->SetFloat("speed", SpeedParameter(speed));
}

void PlayerAnimationBehaviour::OnStrikeAttack(GameEntity* entity, bool success, const engine::Vector3& swipeDirection) {
    if (_animator) _animator->SetBool("striking", true);
    // Only the player dashes, and only with empty hands and while not falling; the enemy just gets
    // the animation. Without a config the impact is added with zero force.
    if (entity && entity->isPlayer() && !entity->isFalling() && entity->hasStrikeAttack() && _impactReceiver &&
        !(entity->hasHands() && entity->hands()->ball.Get()))
        _impactReceiver->AddImpact(swipeDirection, _movementConfig ? _movementConfig->playerTackleAttackForce : 0.0f);
    // Only raised here, never lowered: a strike replaced by an unsuccessful one leaves "success"
    // as it was until the strike is removed.
    if (success && _animator) _animator->SetBool("success", true);
}

void PlayerAnimationBehaviour::OnStrikeAttackRemoved(GameEntity*) {
    if (!_animator) return;
    _animator->SetBool("striking", false);
    _animator->SetBool("success", false);
}

void PlayerAnimationBehaviour::OnPushed(GameEntity*, PushedCause pushedCause) {
    // Obstacle hits are left out because ObstacleReactiveSystem already throws the character as a
    // ragdoll.
    if (_animator && pushedCause != PushedCause::Obstacle && pushedCause != PushedCause::KnockoutBall)
        _animator->SetTrigger("pushed");
}

void PlayerAnimationBehaviour::OnFallingRemoved(GameEntity* entity) {
    // Removing the component leads on to OnStrikeAttackRemoved, which clears the animator flags.
    if (entity && entity->hasStrikeAttack()) entity->RemoveStrikeAttack();
}

void PlayerAnimationBehaviour::OnAnyGameResult(MetaEntity*, GameResult value) {
    GameEntity* self = _thisEntity.Get();
    // None has to be stopped here: it is not Success, so the comparison below would count it as a
    // win for the enemy.
    if (!_animator || !self || value == GameResult::None) return;
    // Both sides equal means this character won: Success with the player, or any other result with
    // the enemy. Success with the enemy compares true with false and gives "defeated".
    const bool won = (value == GameResult::Success) == self->isPlayer();
    _animator->SetTrigger(won ? "victory" : "defeated");
    // Update writes this flag on every gameplay frame, so it stays off only once the game has left
    // gameplay or the hands are empty.
    _animator->SetBool("carrying", false); // the whole body celebrates (or slumps), ball or not
}

} // namespace Velmora
