/*
 * Narrows the collected GameState writes to one state and hands the state before it to the
 * subclass's OnEnter.
 */
#include "game/flow/state/EnterGameStateSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

EnterGameStateSystem::EnterGameStateSystem(Contexts& contexts, GameState state)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameState().Added()),
      _state(state), _contexts(contexts) {}

bool EnterGameStateSystem::Filter(MetaEntity* entity) {
    // hasGameState is tested first because the component may be gone by the time the collected
    // entity is filtered.
    return entity->hasGameState() && entity->gameState()->current == _state;
}

void EnterGameStateSystem::Execute(std::vector<MetaEntity*>& entities) {
    // The state is unique: one entity at most.
    OnEnter(entities.front()->gameState()->previous);
}

} // namespace Velmora
