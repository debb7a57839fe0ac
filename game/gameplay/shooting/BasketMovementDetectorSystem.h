#pragma once
// Every physics step: the basket counts as moving when its distance from the world origin changed
// by more than basketIsInMotionTolerance since the last step (a basket circling the origin never
// does; the first step compares with the origin itself). Written into BasketObject without a
// notification. The per-step difference goes to the log only while `debugLog` is on (it would
// flood the event file otherwise).

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {


class BasketMovementDetectorSystem final : public ecs::IExecuteSystem,
                                           public engine::di::Injectable<BasketMovementDetectorSystem> {
public:
    static inline bool debugLog = false;

    explicit BasketMovementDetectorSystem(Contexts& contexts);
    void Init(InputConfig& inputConfig) { _inputConfig = &inputConfig; }
    void Execute() override;

private:
    ecs::TypedGroup<GameEntity> _group;
    InputConfig* _inputConfig = nullptr;
    engine::Vector3 _lastBasketPosition{0};
};

} // namespace Velmora
