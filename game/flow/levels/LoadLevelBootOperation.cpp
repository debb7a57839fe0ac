/*
 * Checks the level data, then resumes at the stored zone and level through LevelService.
 */
#include "game/flow/levels/LoadLevelBootOperation.h"

#include <climits>

#include "engine/log/Log.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

engine::Task<> LoadLevelBootOperation::Invoke() {
    if (const auto problems = _levelService.Problems(); !problems.empty()) {
        engine::Log::Error("No level can be played: {}", problems.front());
        co_return;
    }
    // The whole int range is accepted because LoadStage clamps the number: a stored -5 starts
    // level 0.
    int levelNumber = _storageService.GetIntInRange(SaveKeys::level, INT_MIN, INT_MAX, 0);
    int zoneNumber = _storageService.GetIntInRange(SaveKeys::zone, 0, MaxZoneNumber, 0);
    co_await _levelService.LoadLevel(zoneNumber, levelNumber);
}

} // namespace Velmora
