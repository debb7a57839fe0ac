#include "game/flow/levels/LevelSystems.h"

#include "game/flow/levels/LoadLevelSystem.h"
#include "game/flow/levels/ResetLevelProgressSystem.h"
#include "game/flow/levels/SaveLevelSystem.h"
#include "game/flow/levels/WaitForLevelLoadSystem.h"

namespace Velmora {

LevelSystems::LevelSystems(Contexts& contexts) {
    Add<LoadLevelSystem>(contexts);          // a request starts the next or the same level
    Add<WaitForLevelLoadSystem>(contexts);   // the running load is forgotten when it ends
    Add<ResetLevelProgressSystem>(contexts); // a new level starts with no progress
    Add<SaveLevelSystem>(contexts);          // the reached level and zone are stored
}

} // namespace Velmora
