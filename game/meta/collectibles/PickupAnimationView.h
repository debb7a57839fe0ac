#pragma once
// On a collectible: when it is collected it shrinks to nothing in 0.1 s, plays its particle effect
// (if any), and `duration` seconds later its object goes (back to its pool when a pool made it).

#include "ecs/EntityRef.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "game/common/pooling/IObjectPoolService.h"

namespace engine {
class ParticleSystem;
}

namespace Velmora {


class PickupAnimationView final : public engine::Behaviour,
                                  public ISceneObjectEntity,
                                  public ICollectedListener,
                                  public engine::di::Injectable<PickupAnimationView> {
public:
    engine::ParticleSystem* particleSystem = nullptr;
    float duration = 0.2f;

    void Init(IObjectPoolService& objectPoolService) { _objectPoolService = &objectPoolService; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnCollected(GameEntity* entity, GameEntity* owner) override;

protected:
    void OnEnable() override;
    // Given back to its pool (or hidden) before the removal is due: the removal is no longer ours to make.
    void OnDisable() override { StopAllRoutines(); }

private:
    IObjectPoolService* _objectPoolService = nullptr;
    engine::Vector3 _scale{1};
    bool _scaleKnown = false;
};

} // namespace Velmora
