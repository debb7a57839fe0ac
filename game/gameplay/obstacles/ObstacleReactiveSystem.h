#pragma once
// Contacts with bumpers (Enter): a ball homing on the opponent is knocked away from the bumper and
// the batch ends; a character touched by a bumper that is not striking ends the batch; a character
// touched by a striking bumper loses its strike and the ball in its hands (flung forward, recorded
// as the player's), is pushed (Obstacle) and thrown as a ragdoll that gets up by itself.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {

class ObstacleReactiveSystem final : public ecs::ReactiveSystem<InputEntity>,
                                     public engine::di::Injectable<ObstacleReactiveSystem> {
public:
    static constexpr float HeldBallFling = 10;

    explicit ObstacleReactiveSystem(Contexts& contexts);
    void Init(MovementConfig& movementConfig, BallConfig& ballConfig);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    void DropHeldBall(GameEntity& character);

    Contexts& _contexts;
    MovementConfig* _movementConfig = nullptr;
    BallConfig* _ballConfig = nullptr;
};

} // namespace Velmora
