#pragma once
// Keeps the unique ScreenInput entity up to date with the primary pointer, once per rendered frame:
// Position and PreviousPosition (pixels, z = 0), the Pressed flag while the pointer is held, and a
// short history of positions (InputQueue, newest first, one sample per inputQueueTime at most).
// Does nothing while the game is paused.

#include "ecs/IExecuteSystem.h"
#include "ecs/IInitializeSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/gameplay/input/InputConfig.h"

namespace engine {
} // namespace engine

namespace Velmora {


class ScreenInputSystem final : public ecs::IInitializeSystem,
                                public ecs::IExecuteSystem,
                                public engine::di::Injectable<ScreenInputSystem> {
public:
    explicit ScreenInputSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(InputConfig& inputConfig, engine::Input& input, engine::Time& time);

    void Initialize() override;
    void Execute() override;
    void UpdateQueue(InputEntity& entity);
    void TouchState(InputEntity& entity);

private:
    Contexts& _contexts;
    InputConfig* _inputConfig = nullptr;
    engine::Input* _input = nullptr;
    engine::Time* _time = nullptr;
};

} // namespace Velmora
