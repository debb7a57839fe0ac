/*
 * Picks the bumpers that are free to start a cycle and queues that cycle as a tween sequence of
 * waits and callbacks. Execute reads the group into _buffer, and Walk hands the ready ones to
 * Activate, which marks them busy and calls the builder for their type. From then on the sequence
 * drives the bumper: its callbacks fire animator triggers and switch isInMotion, the flag
 * ObstacleReactiveSystem reads on contact, and the last one sets isReadyToMove so that a later
 * Execute can start over. Init has to come first, since the builders use both of its pointers.
 */
#include "game/gameplay/obstacles/ObstacleActivationSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/obstacles/ObstacleType.h"

namespace Velmora {
namespace {

engine::Animator* AnimatorOf(const GameEntity& obstacle) {
    return obstacle.hasAnimator() ? obstacle.animator()->animator : nullptr;
}

// The result goes straight into sequence intervals: with no animator or no valid state it is 0,
// and a strike then opens and closes with no time between.
float CurrentLength(const GameEntity& obstacle) {
    engine::Animator* animator = AnimatorOf(obstacle);
    if (!animator) return 0;
    const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    return info.valid ? info.length : 0;
}

// Runs `action` on the obstacle when its entity is still there.
template <typename F> engine::Sequence::Callback On(ecs::EntityRef<GameEntity> ref, F action) {
    // Both are captured by value because the callback runs after the builder has returned. The
    // entity is looked up at each call, not when the sequence is built.
    return [ref, action] {
        if (GameEntity* e = ref.Get(); e && e->hasObstacle()) action(*e);
    };
}

void Trigger(GameEntity& obstacle, const char* name) {
    if (engine::Animator* animator = AnimatorOf(obstacle)) animator->SetTrigger(name);
}

void SetAnimatorEnabled(GameEntity& obstacle, bool enabled) {
    if (engine::Animator* animator = AnimatorOf(obstacle)) animator->SetEnabled(enabled);
}

} // namespace

ObstacleActivationSystem::ObstacleActivationSystem(Contexts& contexts)
    : _contexts(contexts), _obstacles(contexts.game.GetGroup(GameMatcher::Obstacle())) {}

void ObstacleActivationSystem::Init(engine::Engine& engine, engine::Random& random) {
    _engine = &engine;
    _random = &random;
}

void ObstacleActivationSystem::Execute() {
    _obstacles.GetEntities(_buffer);
    // Restarts are tied to group order. If two bumpers start together and the first takes 2 s per
    // cycle, the second 3 s, the second is ready at 3 s but is not reached until the first is
    // ready again at 4 s.
    Walk(_buffer, [this](GameEntity& obstacle) { Activate(obstacle); });
}

void ObstacleActivationSystem::PendulumMotion(GameEntity& pendulum) {
    const engine::Animator* animator = AnimatorOf(pendulum);
    // A pendulum without an animator counts as striking. The flag is refreshed only when the walk
    // gets this far, so behind a busy bumper it keeps its last value.
    pendulum.obstacle()->isInMotion = !animator || animator->Enabled();
}

void ObstacleActivationSystem::Activate(GameEntity& obstacle) {
    // Cleared before anything is built, so the next walk sees the bumper as busy and cannot stack
    // a second sequence on the running one. The builder's OnComplete sets it again.
    obstacle.obstacle()->isReadyToMove = false;
    switch (obstacle.obstacle()->obstacleType) {
    case ObstacleType::VerticalBumper: return BuildVertical(obstacle);
    case ObstacleType::SlideBumper: return BuildSlide(obstacle);
    case ObstacleType::PendulumBumped: return;
    }
}

void ObstacleActivationSystem::BuildVertical(GameEntity& obstacle) {
    engine::TweenEngine& tweens = engine::TweenEngine::Of(*_engine);
    const ecs::EntityRef<GameEntity> ref = &obstacle;
    // Read once, before "GoDown" fires, and used for both the wait after it and the strike. With
    // length 0.5 and draws of 0.3 and 0.4, the marker starts growing at 0.8 s, "GoUp" comes at 1.8
    // s, the strike ends at 2.3 s and the bumper is ready at 2.7 s.
    const float length = CurrentLength(obstacle);
    engine::SceneObject* indicator = obstacle.obstacle()->verticalIndicator;
    engine::SequencePtr s = tweens.CreateSequence();
    if (obstacle.hasSceneObject()) s->SetTarget(obstacle.sceneObject()->instance);
    s->AppendCallback(On(ref, [](GameEntity& e) {
        Trigger(e, "GoDown");
        e.obstacle()->isInMotion = false;
    }));
    s->AppendInterval(length + _random->Range(0.1f, 1.0f));
    s->AppendCallback(On(ref, [this, indicator](GameEntity&) {
        if (indicator) _tween = engine::tweens::Scale(indicator->GetTransform(), engine::Vector3(1), IndicatorGrowDuration);
    }));
    // The grow tween runs beside the sequence, so this wait has to match its duration; a shorter
    // one would fire "GoUp" before the marker is at full size.
    s->AppendInterval(IndicatorGrowDuration);
    s->AppendCallback(On(ref, [](GameEntity& e) {
        Trigger(e, "GoUp");
        e.obstacle()->isInMotion = true;
    }));
    s->AppendInterval(length);
    s->AppendCallback(On(ref, [](GameEntity& e) { e.obstacle()->isInMotion = false; }));
    s->AppendInterval(_random->Range(0.4f, 1.0f));
    s->OnComplete(On(ref, [this, indicator](GameEntity& e) {
        if (_tween) _tween->Complete();
        if (indicator) engine::tweens::Scale(indicator->GetTransform(), engine::Vector3(0), IndicatorShrinkDuration);
        e.obstacle()->isReadyToMove = true;
    }));
}

void ObstacleActivationSystem::BuildSlide(GameEntity& obstacle) {
    engine::TweenEngine& tweens = engine::TweenEngine::Of(*_engine);
    const ecs::EntityRef<GameEntity> ref = &obstacle;
    const float length = CurrentLength(obstacle);
    engine::SceneObject* body = obstacle.obstacle()->obstacleBodyGO;
    // The animator is off while the body's rotation is shaken, and stays off until the strike that
    // follows switches it back on.
    const auto shake = [body](GameEntity& e) {
        SetAnimatorEnabled(e, false);
        if (body)
            engine::tweens::ShakeRotation(body->GetTransform(), ShakeDuration, engine::Vector3(5), 20, 90, false);
    };
    // Enables the animator before setting the trigger, undoing what the shake did. The trigger is
    // kept as a bare pointer, which holds because both callers pass string literals.
    const auto strike = [](const char* trigger) {
        return [trigger](GameEntity& e) {
            SetAnimatorEnabled(e, true);
            e.obstacle()->isInMotion = true;
            Trigger(e, trigger);
        };
    };
    const auto rest = [](GameEntity& e) { e.obstacle()->isInMotion = false; };
    engine::SequencePtr s = tweens.CreateSequence();
    if (obstacle.hasSceneObject()) s->SetTarget(obstacle.sceneObject()->instance);
    // With length 0.5 and draws of 0.2, 1 and 1, "Comeback" strikes from 1.2 to 1.7 s, the second
    // shake starts at 2.7 s, "GoSide" strikes from 3.7 to 4.2 s and the bumper is ready at 5.2 s.
    s->AppendInterval(_random->Range(0.1f, 0.6f));
    s->AppendCallback(On(ref, shake));
    s->AppendInterval(ShakeDuration);
    s->AppendCallback(On(ref, strike("Comeback")));
    s->AppendInterval(length);
    s->AppendCallback(On(ref, rest));
    s->AppendInterval(_random->Range(0.8f, 2.2f));
    s->AppendCallback(On(ref, shake));
    s->AppendInterval(ShakeDuration);
    s->AppendCallback(On(ref, strike("GoSide")));
    s->AppendInterval(length);
    s->AppendCallback(On(ref, rest));
    s->AppendInterval(_random->Range(0.8f, 2.2f));
    s->OnComplete(On(ref, [](GameEntity& e) { e.obstacle()->isReadyToMove = true; }));
}

} // namespace Velmora
