#pragma once
// The basket magnet, every physics step in Gameplay: each ball with BasketMagneticBall (and no
// knockout steering) is turned to look at the basket's magnet point and given the launch velocity
// that would carry it there along an arc, recomputed each step from where it is now, so it homes in.
// The elevation runs from ZYAngleAtMaxDistance (a throw from maxMagnetShootDistance or farther) to
// ZYAngleNearBasket (a throw from the basket). Within the release distance the magnet lets go after
// this last push; a basket in motion cancels every basket magnet at once. Tuning by thrower: the
// player's record for the player's balls, the opponent's for any other.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/gameplay/input/InputConfig.h"
#include "engine/physics/PhysicsWorld.h"

namespace Velmora {

using MagnetSystem = PlayerMagnetSystemConfigData;

class BallMagnetSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<BallMagnetSystem> {
public:
    explicit BallMagnetSystem(Contexts& contexts);
    void Init(InputConfig& inputConfig, engine::PhysicsWorld& world);
    void Execute() override;

private:
    void Steer(GameEntity& ball, const engine::Vector3& m);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _group;
    std::vector<GameEntity*> _buffer;
    MagnetSystem _magnetSystem; // scratch tuning, refilled for every ball
    InputConfig* _inputConfig = nullptr;
    engine::PhysicsWorld* _world = nullptr;
};

} // namespace Velmora
