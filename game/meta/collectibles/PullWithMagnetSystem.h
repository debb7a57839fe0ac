#pragma once
// Every physics step moves each pulled collectible towards one unit above its target:
// p + (g − p) × magnetForce(t) × fixed step, t the seconds since the catch.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/meta/collectibles/CollectibleConfig.h"

namespace Velmora {

class PullWithMagnetSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<PullWithMagnetSystem> {
public:
    explicit PullWithMagnetSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(CollectibleConfig& config, FrameTimer& frameTimer) {
        _config = &config;
        _frameTimer = &frameTimer;
    }
    void Execute() override;

private:
    Contexts& _contexts;
    CollectibleConfig* _config = nullptr;
    FrameTimer* _frameTimer = nullptr;
    std::vector<GameEntity*> _buffer;
};

} // namespace Velmora
