/*
 * Lets a developer jump to a level or read the completed count from the console. Init both stores
 * the services and registers the commands, so no command can run before its pointers are set.
 */
#include "game/devtools/LevelConsoleCommands.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"
#include "game/flow/levels/LoadLevelBootOperation.h"

namespace Velmora {

void LevelConsoleCommands::Init(LevelService& levelService, IObjectPoolService& objectPool) {
    _levelService = &levelService;
    _objectPoolService = &objectPool;
    _commands.emplace(GetEngine().GetModule<engine::DevConsole>());
    _commands->Add("LoadStage", *this, &LevelConsoleCommands::LoadStage, {"zoneNumber", "levelNumber"},
                   "loads that level of that zone (both from 0)")
        .Add("GetNumberOfCompletedLevels", *this, &LevelConsoleCommands::GetNumberOfCompletedLevels, {},
             "logs the number of levels completed");
}

void LevelConsoleCommands::LoadStage(int zoneNumber, int levelNumber) {
    // Both ends are accepted: 0 and MaxZoneNumber itself pass. The checks come before Clean, so a
    // refused call leaves the pooled objects alone.
    if (zoneNumber < 0 || zoneNumber > LoadLevelBootOperation::MaxZoneNumber)
        throw std::invalid_argument(
            fmt::format("zoneNumber {} is outside 0..{}", zoneNumber, LoadLevelBootOperation::MaxZoneNumber));
    if (_levelService->IsLoading()) throw std::invalid_argument("a level is still loading; try again when it is in");
    _objectPoolService->Clean();
    // The spawned load outlives this call, which is why IsLoading is tested above: a second
    // command could otherwise start an overlapping load.
    engine::Spawn(_levelService->LoadLevel(zoneNumber, levelNumber));
}

int LevelConsoleCommands::GetNumberOfCompletedLevels() { return _levelService->GetTotalCompletedLevels(); }

} // namespace Velmora
