#pragma once
// In Gameplay with no level load requested: an opponent whose ragdoll head fell below -0.5 is put
// back together at the first enemy spawn point and returned to the pool ("Enemydestroyed"); when the
// level's FieldConfig has enemyRespawn a new one is spawned there 3 s later (scaled time), unless
// play stopped or a level load started meanwhile, and whatever balls it came with go back to the pool.
// Each new one raises an EnemyRespawned fact.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/flow/timers/TimerService.h"
#include "game/gameplay/enemy/EnemyService.h"

namespace Velmora {

class EnemyRespawnSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<EnemyRespawnSystem> {
public:
    static constexpr float RespawnDelay = 3;

    explicit EnemyRespawnSystem(Contexts& contexts);
    void Init(TimerService& timerService, EnemyService& enemyService, IObjectPoolService& objectPoolService);
    void Execute() override;
    // The delayed part (public for tests).
    void Respawn();

private:
    bool Playing() const;
    bool LevelRespawnsEnemy() const;
    GameEntity* FirstSpawnPoint() const;

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _enemies;
    std::vector<GameEntity*> _buffer;
    TimerService* _timerService = nullptr;
    EnemyService* _enemyService = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
