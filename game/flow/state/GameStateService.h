#pragma once
// The single writer of the game state and result. Keeps no state of its own, so the instances of
// both containers act on the same Meta entity and behave as one.

#include "ecsgen/Contexts.h"
#include "game/shared/GameState.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class GameStateService {
public:
    GameStateService(Contexts& contexts, IStorageService& storage);

    // Replaces GameState with (newState, the current state), even when it does not change, so that
    // listeners and enter-state systems run again.
    void SetState(GameState newState);
    // `current` of the game state, or None before the first write.
    GameState CurrentState() const;
    void SetGameResult(GameResult result);

private:
    Contexts& _contexts;
    ecs::TypedGroup<MetaEntity> _stateGroupCache;
};

} // namespace Velmora
