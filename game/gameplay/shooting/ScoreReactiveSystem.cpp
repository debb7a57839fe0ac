/*
 * Turns a fired ball's downward entry into the basket trigger into a score change and, when a side
 * runs out, the end of the level. Filter picks the contacts, Score works out the points and
 * updates the thrower's side, and Decide compares both remaining scores with zero. The scores live
 * in the Meta context and count down, so a win is reaching zero or less.
 */
#include "game/gameplay/shooting/ScoreReactiveSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/flow/state/GameStateService.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/shooting/ShotRules.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {

ScoreReactiveSystem::ScoreReactiveSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

void ScoreReactiveSystem::Init(GameStateService& gameStateService, IHapticFeedbackService& haptics,
                               IObjectPoolService& objectPoolService) {
    _gameStateService = &gameStateService;
    _haptics = &haptics;
    _objectPoolService = &objectPoolService;
}

// The result is tested here and not again in Execute, so a goal that ends the level does not
// cancel another ball already accepted in the same batch.
bool ScoreReactiveSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger() || entity->trigger()->eventType != CollisionEventType::Enter) return false;
    GameEntity* detector = entity->trigger()->detectorEntity.Get();
    GameEntity* trigger = entity->trigger()->triggerEntity.Get();
    if (!detector || !trigger || !trigger->isScoreDetector()) return false;
    if (!detector->hasRigidBody() || !detector->rigidBody()->value || !detector->hasFiredBall()) return false;
    if (!ShotRules::MovesDownward(detector->rigidBody()->value->Velocity())) return false;
    return !_contexts.meta.hasGameResult() || _contexts.meta.gameResult()->value == GameResult::None;
}

void ScoreReactiveSystem::Execute(std::vector<InputEntity*>& entities) {
    // The ball is looked up and tested again because an earlier goal in the batch may have sent
    // the same one back to the pool.
    for (InputEntity* event : entities)
        if (GameEntity* ball = event->trigger()->detectorEntity.Get(); ball && ball->hasFiredBall()) Score(*ball);
}

void ScoreReactiveSystem::Score(GameEntity& ball) {
    // Without a level or field configuration a goal is worth 1 point and the ball is not returned
    // to the pool here.
    const LevelConfig* level = _contexts.meta.hasCurrentLevel() ? _contexts.meta.currentLevel()->levelConfig : nullptr;
    const FieldConfig* field = level ? level->fieldConfig.get() : nullptr;
    GameEntity* basket = _contexts.game.basketEntity();
    const engine::Vector3 basketPosition =
        basket && basket->hasTransform() ? basket->transform()->instance->Position() : engine::Vector3(0);
    const float distance = engine::math::Distance(ball.firedBall()->startPosition, basketPosition);
    std::int32_t points = field ? ShotRules::PointsForDistance(*field, distance) : 1;
    const bool multiplied = ball.hasBallScoreMultiplier();
    // The multiplier replaces the distance points instead of scaling them: a 2-point throw with a
    // multiplier of 5 is worth 5.
    if (multiplied) points = ball.ballScoreMultiplier()->scoreMultiplier;
    if (ball.hasBall()) BallObjects::SetTrailStartColor(ball.ball()->ballTrail, ball.ball()->originalTrailColor);

    // The deduction is what leaves the score, while the unadjusted points are stored as the last
    // bonus. With 2 left, a 3-point goal stores -1, which Decide treats like 0.
    const std::int32_t q = ShotRules::Deduction(points);
    // A ball whose last owner is gone counts for the opponents, as does one thrown by anybody but
    // the player.
    const bool byPlayer = ball.firedBall()->lastOwner.Get() && ball.firedBall()->lastOwner.Get()->isPlayer();
    std::int32_t score = 0;
    if (byPlayer) {
        score = (_contexts.meta.hasPlayerScore() ? _contexts.meta.playerScore()->value : 0) - q;
        _contexts.meta.ReplacePlayerScore(score, points);
    } else {
        score = (_contexts.meta.hasEnemyScore() ? _contexts.meta.enemyScore()->value : 0) - q;
        _contexts.meta.ReplaceEnemyScore(score, points);
    }
    _contexts.fact.CreateEntity()->AddGoalScored(byPlayer, points, distance, multiplied, score);
    Decide();

    if (field && field->ballRespawn && ball.hasSceneObject()) {
        // The flag and the collider are set while the ball is still out of the pool; Destroy comes
        // last because it gives the object away.
        ball.isScoredBall(true);
        BallObjects::SetColliderEnabled(ball, true);
        _objectPoolService->Destroy(*ball.sceneObject()->instance);
    }
    // The opponent's goal is seen and heard but not felt: a pulse would read as the player's success.
    if (byPlayer) _haptics->Haptic(HapticFeedbcakType::MediumImpact);
}

// The player is checked first, so if both sides are at zero or below the result is Success.
void ScoreReactiveSystem::Decide() {
    if (_contexts.meta.hasPlayerScore() && _contexts.meta.playerScore()->value <= 0) {
        _gameStateService->SetState(GameState::GameOver);
        _gameStateService->SetGameResult(GameResult::Success);
    } else if (_contexts.meta.hasEnemyScore() && _contexts.meta.enemyScore()->value <= 0) {
        _gameStateService->SetState(GameState::GameOver);
        _gameStateService->SetGameResult(GameResult::Failure);
    }
}

} // namespace Velmora
