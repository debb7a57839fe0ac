#include "game/flow/state/GameStateSystem.h"

#include "game/flow/state/CleanObjectPoolSystem.h"
#include "game/flow/state/InitGameStateSystem.h"
#include "game/flow/state/SaveGameOnGameOverSystem.h"

namespace Velmora {

GameStateSystem::GameStateSystem(Contexts& contexts) {
    Add<InitGameStateSystem>(contexts);      // 1.1 None now, the stored state when booting is done
    Add<CleanObjectPoolSystem>(contexts);    // 1.2 pools cleaned on a level request
    Add<SaveGameOnGameOverSystem>(contexts); // 1.3 a save request on entering GameOver
}

} // namespace Velmora
