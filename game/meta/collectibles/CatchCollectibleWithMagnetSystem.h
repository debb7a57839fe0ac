#pragma once
// A magnet area, or a ball, touching a free collectible makes it fly: towards the magnet, or towards
// the thrower of the ball (MagnetForce with the scaled game time of the catch). A collectible already
// pulled is not caught again.

#include "engine/di/Container.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/ecs/binding/TriggerReactiveSystem.h"

namespace Velmora {

class CatchCollectibleWithMagnetSystem final : public TriggerReactiveSystem,
                                               public engine::di::Injectable<CatchCollectibleWithMagnetSystem> {
public:
    explicit CatchCollectibleWithMagnetSystem(Contexts& contexts);
    using ecs::ReactiveSystem<InputEntity>::Execute;
    void Init(FrameTimer& frameTimer) { _frameTimer = &frameTimer; }

protected:
    bool FilterDetectorEntity(GameEntity* detectorEntity) override;
    bool FilterTriggerEntity(GameEntity* triggerEntity) override;
    void Execute(InputEntity* triggerDataEntity, GameEntity* detectorEntity, GameEntity* triggerEntity) override;

private:
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Velmora
