#pragma once
// The hoop wobbles at every goal of the player after the first score write (the reset): blend
// shape 0 of the hoop goes to 50 in 0.2 s and back to 0 in 0.2 s. Opponent goals do not wobble it.

#include <cstdint>

#include "ecs/EntityRef.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Velmora {

class BasketBehaviourView final : public engine::Behaviour,
                                  public IAnyPlayerScoreListener,
                                  public engine::di::Injectable<BasketBehaviourView> {
public:
    engine::SkinnedMeshRenderer* hoopSkinnedRenderer = nullptr; // authored

    void Init(Contexts& contexts);
    void OnAnyPlayerScore(MetaEntity* entity, std::int32_t value, std::int32_t lastBonus) override;

protected:
    void OnDestroy() override;

private:
    bool _initialized = false;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
