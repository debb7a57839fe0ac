#include "game/gameplay/enemy/EnemyService.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

GameEntity* EnemyService::SpawnNewEnemy(const engine::Vector3& spotTarget) {
    if (_contexts.input.isLoadLevelRequest() || _contexts.meta.hasLevelLoading() || !_enemyConfig.enemyPrefab)
        return nullptr;
    engine::SceneObject& object = _objectPoolService.Create(_enemyConfig.enemyPrefab, spotTarget, engine::math::Identity());
    engine::Log::Info("enemy created!");
    GameEntity* entity = _contexts.game.GetEntityWithSceneObject(&object);
    if (_enemyConfig.spawnParticlesPrefab)
        _objectPoolService.Create(_enemyConfig.spawnParticlesPrefab, spotTarget, engine::math::Identity());
    return entity;
}

} // namespace Velmora
