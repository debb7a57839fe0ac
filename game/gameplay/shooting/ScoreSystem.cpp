#include "game/gameplay/shooting/ScoreSystem.h"

#include "game/gameplay/shooting/CustomShootAreaSystem.h"
#include "game/gameplay/shooting/ResetScoreSystem.h"
#include "game/gameplay/shooting/ScoreReactiveSystem.h"

namespace Velmora {

ScoreSystem::ScoreSystem(Contexts& contexts) {
    Add<ResetScoreSystem>(contexts);      // both sides back to the target on entering MainMenu
    Add<ScoreReactiveSystem>(contexts);   // goals count down the thrower's score and decide the level
    Add<CustomShootAreaSystem>(contexts); // the player's multiplier while standing in an area
}

} // namespace Velmora
