#pragma once
// The knockout magnet, every physics step in Gameplay: each knockout shot (EnemyMagneticBall,
// FiredBall, KnockoutBall) is launched along an arc at a point 1.5 above its target, at twice the
// arc's speed, recomputed each step. Near the target (minDistanceToRemoveMagnetableBall) or once the
// target is pushed, the magnet lets go after this last push: the ball is no longer a knockout shot
// and its knockout trail hides.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {


class BallToEnemyMagnetSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<BallToEnemyMagnetSystem> {
public:
    explicit BallToEnemyMagnetSystem(Contexts& contexts);
    void Init(InputConfig& inputConfig, engine::PhysicsWorld& world);
    void Execute() override;

private:
    void Steer(GameEntity& ball);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _group;
    std::vector<GameEntity*> _buffer;
    InputConfig* _inputConfig = nullptr;
    engine::PhysicsWorld* _world = nullptr;
};

} // namespace Velmora
