#pragma once
// Moves the player's character controller from the joystick, every physics step, and turns it
// towards its walking direction. Outside Gameplay, and while falling or pushed, the controller gets a
// zero move (gravity still applies) and Moving 0; during a tackle nothing is issued. The velocity
// given to SimpleMove is w × playerSpeed × FixedStep (units per second), so the pace scales with the
// step length; Moving is the controller's squared speed.

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {


class PlayerMovementSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<PlayerMovementSystem> {
public:
    explicit PlayerMovementSystem(Contexts& contexts);
    void Init(FrameTimer& frameTimer, MovementConfig& movementConfig, CameraService& cameraService);
    void Execute() override;

private:
    void Move(GameEntity& player);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _group;
    FrameTimer* _frameTimer = nullptr;
    MovementConfig* _movementConfig = nullptr;
    CameraService* _cameraService = nullptr;
};

} // namespace Velmora
