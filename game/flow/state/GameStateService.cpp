/*
 * Keeps the state and the result in the Meta context and reads the state back through a group.
 */
#include "game/flow/state/GameStateService.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

GameStateService::GameStateService(Contexts& contexts, IStorageService& storage)
    : _contexts(contexts), _stateGroupCache(contexts.meta.GetGroup(MetaMatcher::GameState())) {}

void GameStateService::SetState(GameState newState) {
    // Must be read before the replace: MainMenu to Gameplay stores (Gameplay, MainMenu), and the
    // first write stores None as previous.
    GameState previous = CurrentState();
    _contexts.meta.ReplaceGameState(newState, previous);
}

GameState GameStateService::CurrentState() const {
    MetaEntity* entity = _stateGroupCache.GetSingleEntity();
    return entity ? entity->gameState()->current : GameState::None;
}

void GameStateService::SetGameResult(GameResult result) { _contexts.meta.ReplaceGameResult(result); }

} // namespace Velmora
