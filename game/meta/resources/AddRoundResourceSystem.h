#pragma once
// Every collected resource raises the round amount of its type, whichever character collected it.
// Each one raises a ResourceCollected fact (who collected it, resource type, amount, where).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class AddRoundResourceSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AddRoundResourceSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

} // namespace Velmora
