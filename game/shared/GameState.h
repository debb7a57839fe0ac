#pragma once

#include <cstdint>

namespace Velmora {

enum class GameState : std::int32_t {
    None = 0,        // booting; no level has been shown yet
    MainMenu = 1,    // a level is loaded and waits for the player to start
    Preparation = 2, // between the start press and gameplay
    Gameplay = 3,    // the level is being played
    GameOver = 4,    // the level is decided; the result is set
};

enum class GameResult : std::int32_t {
    None = 0,
    Success = 1, // the player won
    Failure = 2, // the opponent won, or the level is to be replayed
};

const char* GameStateName(GameState state);

// Whether the level is being played, asked of whatever holds the unique game state (the meta context
// or its entity): false while no state is set.
template <typename StateHolder> bool InGameplay(StateHolder& holder) {
    return holder.hasGameState() && holder.gameState()->current == GameState::Gameplay;
}
const char* GameResultName(GameResult result);

} // namespace Velmora
