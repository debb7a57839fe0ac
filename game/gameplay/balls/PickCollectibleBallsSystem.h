#pragma once
// Characters pick up balls they touch: for each Enter or Stay trigger contact between a character
// (the detector: the player or an opponent, not pushed, not falling) and a pickable ball that is not
// in hands and not a knockout shot, the ball stops being pickable, frees its spawn point, is marked
// Collected when it was a loose collectible (its pickup view then removes it) and joins the
// character's BallStack (replaced, so the column is rebuilt). Each pickup raises a BallPicked fact
// with the balls the character then carries.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {


class PickCollectibleBallsSystem final : public ecs::ReactiveSystem<InputEntity> {
public:
    explicit PickCollectibleBallsSystem(Contexts& contexts);
    using ecs::ReactiveSystem<InputEntity>::Execute;

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    void Pick(GameEntity& ball, GameEntity& character);

    Contexts& _contexts;
};

} // namespace Velmora
