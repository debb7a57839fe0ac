#pragma once
// Advances the 2D and then the 3D physics world by one fixed step, every physics step. The worlds
// never step by themselves; trigger contacts found here become Trigger entities for the later
// systems of the same step.

#include "ecs/IExecuteSystem.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/shared/loop/FrameTimer.h"

namespace engine {
} // namespace engine

namespace Velmora {

class Contexts;

class TickPhysicsSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<TickPhysicsSystem> {
public:
    explicit TickPhysicsSystem(Contexts&) {}
    void Init(FrameTimer& frameTimer, engine::PhysicsWorld& world, engine::Physics2DWorld& world2D);
    void Execute() override;

private:
    FrameTimer* _frameTimer = nullptr;
    engine::PhysicsWorld* _world = nullptr;
    engine::Physics2DWorld* _world2D = nullptr;
};

} // namespace Velmora
