#pragma once
// Makes new collectible balls: a ballCollectiblePrefab instance from the object pool at a position
// (identity rotation) and the spawn effect at the same place. Used by the respawn and the tutorial.

#include "ecsgen/Contexts.h"
#include "engine/math/Math.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/balls/BallConfig.h"

namespace Velmora {

class BallService {
public:
    BallService(Contexts& contexts, IObjectPoolService& objectPoolService, BallConfig& ballConfig)
        : _contexts(contexts), _objectPoolService(objectPoolService), _ballConfig(ballConfig) {}

    // The entity bound to the new ball, or null when the template is missing or made no entity.
    GameEntity* SpawnNewBall(const engine::Vector3& position);

private:
    Contexts& _contexts;
    IObjectPoolService& _objectPoolService;
    BallConfig& _ballConfig;
};

} // namespace Velmora
