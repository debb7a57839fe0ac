#pragma once
// Spawns the opponent: enemyPrefab from the object pool at a point (identity rotation), with the
// spawn effect at the same place. Nothing while a level load is requested or running. The current
// field's own EnemyConfig, when it names one, replaces the bound one.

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

    // The opponent settings of the current level's field, or null when it names none.
    static const EnemyConfig* FieldEnemyConfig(const Contexts& contexts);

private:
    Contexts& _contexts;
    IObjectPoolService& _objectPoolService;
    EnemyConfig& _enemyConfig;
};

} // namespace Velmora
