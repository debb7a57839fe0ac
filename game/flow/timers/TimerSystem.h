#pragma once
// Fires and destroys the timers that are due (strictly later clock sample than the due time). While a
// level load is requested or running (LevelLoading), timers are dropped without being called: they
// belong to the level that is going away. Timers made by a callback wait for the next step.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/loop/FrameTimer.h"

namespace Velmora {

class TimerSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<TimerSystem> {
public:
    explicit TimerSystem(Contexts& contexts);
    void Init(FrameTimer& frameTimer) { _frameTimer = &frameTimer; }
    void Execute() override;

private:
    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _group;
    std::vector<GameEntity*> _buffer;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Velmora
