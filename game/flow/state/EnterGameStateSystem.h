#pragma once
// Base of the systems that act once when a given state is written: collects Meta GameState added or
// replaced, and when it runs, acts only if `current` is still its state.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "game/shared/GameState.h"

namespace Velmora {

class EnterGameStateSystem : public ecs::ReactiveSystem<MetaEntity> {
public:
    EnterGameStateSystem(Contexts& contexts, GameState state);
    using ecs::ReactiveSystem<MetaEntity>::Execute;

protected:
    virtual void OnEnter(GameState previous) = 0;
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

    GameState _state;
    Contexts& _contexts;
};

} // namespace Velmora
