#pragma once
// Spawns the opponent: enemyPrefab from the object pool at a point (identity rotation), with the
// spawn effect at the same place. Nothing while a level load is requested or running.

#include "ecsgen/Contexts.h"
#include "engine/math/Math.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/enemy/EnemyConfig.h"

namespace Velmora {

class EnemyService {
public:
    EnemyService(Contexts& contexts, IObjectPoolService& objectPoolService, EnemyConfig& enemyConfig)
        : _contexts(contexts), _objectPoolService(objectPoolService), _enemyConfig(enemyConfig) {}

    // The entity bound to the new opponent, or null.
    GameEntity* SpawnNewEnemy(const engine::Vector3& spotTarget);

private:
    Contexts& _contexts;
    IObjectPoolService& _objectPoolService;
    EnemyConfig& _enemyConfig;
};

} // namespace Velmora
