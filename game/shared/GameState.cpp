/*
 * Turns game states and results into fixed text, with no default case in either switch, so that
 * compilers can warn about an enumerator left out.
 */
#include "game/shared/GameState.h"

namespace Velmora {

const char* GameStateName(GameState state) {
    switch (state) {
    case GameState::None: return "None";
    case GameState::MainMenu: return "MainMenu";
    case GameState::Preparation: return "Preparation";
    case GameState::Gameplay: return "Gameplay";
    case GameState::GameOver: return "GameOver";
    }
    // Reached only when the number matches no enumerator.
    return "Unknown";
}

const char* GameResultName(GameResult result) {
    switch (result) {
    case GameResult::None: return "None";
    case GameResult::Success: return "Success";
    case GameResult::Failure: return "Failure";
    }
    return "Unknown";
}

} // namespace Velmora
