/*
 * Chooses which opponent settings apply and spawns from them through the object pool.
 * SpawnNewEnemy gets its choice from FieldEnemyConfig, which EnemyViewBehaviour also reads for the
 * agent's speed.
 */
#include "game/gameplay/enemy/EnemyService.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/levels/LevelConfig.h"

namespace Velmora {

// The returned pointer is borrowed from the field's configuration; the caller doesn't own it.
const EnemyConfig* EnemyService::FieldEnemyConfig(const Contexts& contexts) {
    if (!contexts.meta.hasCurrentLevel() || !contexts.meta.currentLevel()->levelConfig) return nullptr;
    const auto& field = contexts.meta.currentLevel()->levelConfig->fieldConfig;
    return field ? field->enemyConfig.get() : nullptr;
}

GameEntity* EnemyService::SpawnNewEnemy(const engine::Vector3& spotTarget) {
    const EnemyConfig* fieldConfig = FieldEnemyConfig(_contexts);
    // The choice is all or nothing: a field config without a prefab is passed over whole, its
    // particles included.
    const EnemyConfig& config = fieldConfig && fieldConfig->enemyPrefab ? *fieldConfig : _enemyConfig;
    if (_contexts.input.isLoadLevelRequest() || _contexts.meta.hasLevelLoading() || !config.enemyPrefab) return nullptr;
    engine::SceneObject& object = _objectPoolService.Create(config.enemyPrefab, spotTarget, engine::math::Identity());
    engine::Log::Info("enemy created!");
    // The entity is found through its object, so the binding must have linked the two during
    // Create.
    GameEntity* entity = _contexts.game.GetEntityWithSceneObject(&object);
    if (config.spawnParticlesPrefab)
        _objectPoolService.Create(config.spawnParticlesPrefab, spotTarget, engine::math::Identity());
    return entity;
}

} // namespace Velmora
