#pragma once
// A pooled effect: Play(duration) plays its particle system and gives the object back to the pool
// after `duration` seconds (game time). Playing again, or the object being returned early, drops
// the pending return, so it never returns a later hand-out.

#include <string_view>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
// Injected by type: complete here.
#include "game/common/pooling/IObjectPoolService.h"

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Velmora {

class ParticleSystemPooled final : public engine::Behaviour,
                                   public engine::di::Injectable<ParticleSystemPooled> {
public:
    void Init(IObjectPoolService& objectPoolService) { _objectPoolService = &objectPoolService; }
    void Play(float duration);
    // Gives the object back to the pool now.
    void Disable();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Task<> DisableLater(float seconds);
    void DropPending();

    IObjectPoolService* _objectPoolService = nullptr;
    engine::SceneObject* _sceneObjectCached = nullptr;
    engine::ParticleSystem* _particleSystemCached = nullptr;
    RoutineId _pending = 0;
};

} // namespace Velmora
