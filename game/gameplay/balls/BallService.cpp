/*
 * Takes a collectible ball from the pool and finds its entity by looking up the scene object just
 * created.
 */
#include "game/gameplay/balls/BallService.h"

#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/balls/BallConfig.h"

namespace Velmora {

GameEntity* BallService::SpawnNewBall(const engine::Vector3& position) {
    // Without the ball template nothing is made, not even the effect.
    if (!_ballConfig.ballCollectiblePrefab) return nullptr;
    const engine::Quaternion identity = engine::math::Identity();
    engine::SceneObject& ball = _objectPoolService.Create(_ballConfig.ballCollectiblePrefab, position, identity);
    if (_ballConfig.spawnParticlesPrefab) _objectPoolService.Create(_ballConfig.spawnParticlesPrefab, position, identity);
    return _contexts.game.GetEntityWithSceneObject(&ball);
}

} // namespace Velmora
