/*
 * Turns the loss of a ball into a delayed replacement. Execute runs when ScoredBall or OutOfMap
 * leaves an entity and starts a timer; the timer calls Respawn, which picks a point and asks
 * BallService for the ball. The game state is tested at both ends, since it can change during the
 * delay.
 */
#include "game/gameplay/balls/BallRespawnSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/flow/timers/TimerService.h"
#include "game/gameplay/balls/BallService.h"

namespace Velmora {

BallRespawnSystem::BallRespawnSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, {GameMatcher::ScoredBall().Removed(), GameMatcher::OutOfMap().Removed()}),
      _contexts(contexts) {}

void BallRespawnSystem::Init(TimerService& timerService, BallService& ballService, engine::Random& random) {
    _timerService = &timerService;
    _ballService = &ballService;
    _random = &random;
}

bool BallRespawnSystem::Playing() const {
    return InGameplay(_contexts.meta) && !_contexts.input.isLoadLevelRequest();
}

bool BallRespawnSystem::LevelRespawnsBalls() const {
    if (!_contexts.meta.hasCurrentLevel()) return false;
    const LevelConfig* level = _contexts.meta.currentLevel()->levelConfig;
    return level && level->fieldConfig && level->fieldConfig->ballRespawn;
}

void BallRespawnSystem::Execute(std::vector<GameEntity*>& entities) {
    if (!Playing() || !LevelRespawnsBalls()) return;
    // One timer per lost ball. The entities are counted but not read, and the callback holds this
    // system, which must outlive its timers.
    for (std::size_t i = 0; i < entities.size(); ++i) _timerService->SetTimer(RespawnDelay, [this] { Respawn(); });
}

// Looks for free points when the timer fires, so two balls lost together see each other's choice:
// the first marks its point taken before the second chooses.
void BallRespawnSystem::Respawn() {
    if (!Playing() || _contexts.meta.hasLevelLoading() || !_contexts.meta.hasAllFieldPoints()) return;
    const auto& points = _contexts.meta.allFieldPoints()->ballSpawnPoints;
    if (points.empty() || !points.front().Get() || !points.front().Get()->hasTransform()) return;
    _available.clear();
    for (const auto& ref : points)
        if (GameEntity* point = ref.Get(); point && point->hasBallSpawnPoint() && point->ballSpawnPoint()->isAvailable)
            _available.push_back(point);
    if (_available.empty()) return;
    // Relies on Range leaving out its upper bound: with 3 free points the index must be 0, 1 or 2.
    GameEntity* point = _available[static_cast<std::size_t>(_random->Range(0, static_cast<int>(_available.size())))];
    if (!point->hasTransform()) return;
    GameEntity* ball = _ballService->SpawnNewBall(point->transform()->instance->Position());
    point->ballSpawnPoint()->isAvailable = false;
    if (!ball) return;
    // The way back to the point: PickCollectibleBallsSystem follows this reference to free it when
    // the ball is picked up.
    if (ball->hasBall()) ball->ball()->originSpawnPointEntity = point;
    // Starts the ball at rest, whatever speed a reused body had.
    if (ball->hasRigidBody() && ball->rigidBody()->value) ball->rigidBody()->value->SetVelocity(engine::Vector3(0));
}

} // namespace Velmora
