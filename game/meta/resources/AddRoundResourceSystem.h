#pragma once
// Every collected resource raises the round amount of its type, whichever character collected it.
// Each one is told to the round events as "Collect" (who, resource type, amount).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/gameplay/RoundEvents.h"

namespace Velmora {

class AddRoundResourceSystem final : public ecs::ReactiveSystem<GameEntity>,
                                     public engine::di::Injectable<AddRoundResourceSystem> {
public:
    explicit AddRoundResourceSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    // The round events are optional (tests run without them).
    void Init(RoundEvents* roundEvents) { _roundEvents = roundEvents; }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    RoundEvents* _roundEvents = nullptr;
};

} // namespace Velmora
