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
const char* GameResultName(GameResult result);

} // namespace Velmora
