/*
 * Turns three groups of point entities into lists published on one Meta entity when Gameplay is
 * entered. The constructor takes the groups and makes the entity; OnEnter refills the member
 * buffers, makes sure the entity still exists and then replaces its component with them.
 */
#include "game/gameplay/balls/GatherSpawnPointsSystem.h"

#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/log/Log.h"

namespace Velmora {

GatherSpawnPointsSystem::GatherSpawnPointsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay),
      _pointsEntity(contexts.meta.CreateEntity()),
      _ballSpawnPoints(contexts.game.GetGroup(GameMatcher::BallSpawnPoint())),
      _enemySpawnPoints(contexts.game.GetGroup(GameMatcher::EnemySpawnPoint())),
      _enemyShootingPoints(contexts.game.GetGroup(GameMatcher::EnemyShootingPoint())) {}

// Clears first, so that a second entry does not append to the points of the one before.
void GatherSpawnPointsSystem::Fill(const ecs::TypedGroup<GameEntity>& group, std::vector<ecs::EntityRef<GameEntity>>& out) {
    out.clear();
    for (GameEntity* e : group) out.emplace_back(e);
}

void GatherSpawnPointsSystem::OnEnter(GameState) {
    Fill(_ballSpawnPoints, _balls);
    Fill(_enemySpawnPoints, _enemies);
    Fill(_enemyShootingPoints, _shootingPoints);
    // A reset of the Meta context (a restart of the game) takes the entity along.
    if (!_pointsEntity.Get()) _pointsEntity = _contexts.meta.CreateEntity();
    // A group without points is published as an empty list, so readers check for that before they
    // index.
    _pointsEntity.Get()->ReplaceAllFieldPoints(_balls, _enemies, _shootingPoints);
    engine::Log::Info("Adding AllSpawnPoints! balls: {0}, enemies: {1}, enemyshootingpoints: {2}", _balls.size(),
                      _enemies.size(), _shootingPoints.size());
}

} // namespace Velmora
