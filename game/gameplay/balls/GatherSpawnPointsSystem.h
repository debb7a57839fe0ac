#pragma once
// On entering Gameplay: gathers the field's ball spawn points, opponent spawn points and opponent
// shooting points into the Meta AllFieldPoints (on an entity of its own, made once) and logs the
// three counts. The lists are its own buffers, refilled at every entry.

#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "game/flow/state/EnterGameStateSystem.h"

namespace Velmora {

class GatherSpawnPointsSystem final : public EnterGameStateSystem {
public:
    explicit GatherSpawnPointsSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;

private:
    static void Fill(const ecs::TypedGroup<GameEntity>& group, std::vector<ecs::EntityRef<GameEntity>>& out);

    ecs::EntityRef<MetaEntity> _pointsEntity;
    ecs::TypedGroup<GameEntity> _ballSpawnPoints, _enemySpawnPoints, _enemyShootingPoints;
    std::vector<ecs::EntityRef<GameEntity>> _balls, _enemies, _shootingPoints;
};

} // namespace Velmora
