#pragma once
// A knockout ball (the player's knockout shot) entering an opponent: the ball loses its knockout and
// its aim at the opponent, records its throw if it had only a basket aim, and bounces off; an
// opponent not already pushed is pushed (KnockoutBall), goes limp as a ragdoll thrown away from the
// player and gets up by itself later. A hit on a pushed opponent ends the step's batch.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {

class BallKnockoutReactiveSystem final : public ecs::ReactiveSystem<InputEntity>,
                                         public engine::di::Injectable<BallKnockoutReactiveSystem> {
public:
    explicit BallKnockoutReactiveSystem(Contexts& contexts);
    void Init(MovementConfig& movementConfig);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& _contexts;
    MovementConfig* _movementConfig = nullptr;
};

} // namespace Velmora
