#pragma once
// A ball that scored or fell out of the map is replaced 0.3 s later (scaled time) by a new one at a
// random available spawn point of the field, when the level's FieldConfig has ballRespawn, the game
// is in Gameplay and no level load is requested or running. The point is then taken until that new
// ball is picked up. Nothing is made when no point is free.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/core/Random.h"
#include "game/flow/timers/TimerService.h"
#include "game/gameplay/balls/BallService.h"

namespace Velmora {


class BallRespawnSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<BallRespawnSystem> {
public:
    static constexpr float RespawnDelay = 0.3f;

    explicit BallRespawnSystem(Contexts& contexts);
    void Init(TimerService& timerService, BallService& ballService, engine::Random& random);

    // The delayed part: one new ball at a free point (public for tests).
    void Respawn();

protected:
    bool Filter(GameEntity*) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    bool Playing() const;
    bool LevelRespawnsBalls() const;

    Contexts& _contexts;
    TimerService* _timerService = nullptr;
    BallService* _ballService = nullptr;
    engine::Random* _random = nullptr;
    std::vector<GameEntity*> _available;
};

} // namespace Velmora
