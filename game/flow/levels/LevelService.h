#pragma once
// Turns a (zone number, level number) pair into a loaded level: unloads the previous level scene
// (and with it every Game entity), loads the new one, publishes the current level and zone and puts
// the game into the main menu. Zone numbers grow for ever; past the configured zones the game loops
// over zones loopAgainFrom.., optionally with each pass's levels in a fixed shuffled order.

#include "ecsgen/Contexts.h"
#include "engine/scene/SceneManager.h" // injected by type: complete here
#include "engine/tasks/Task.h"
#include "game/common/hashing/WangHash.h"
#include "game/flow/levels/ZoneList.h"
#include "game/flow/state/GameStateService.h"

namespace Velmora {

class LevelService {
public:
    LevelService(ZoneList& zoneList, Contexts& contexts, GameStateService& gameStateService,
                 engine::SceneManager& scenes);

    engine::Task<> LoadLevel(int zoneNumber, int levelNumber);
    engine::Task<> LoadNextLevel();
    engine::Task<> RestartCurrentStage();
    engine::Task<> UnloadCurrentStage();

    // Throws std::out_of_range for a zone the list cannot provide (an empty loop).
    const ZoneConfig& GetZoneForLevel(int zoneNumber) const;
    static int GetClampedLevelNumber(const ZoneConfig& zone, int levelNumber);
    const LevelConfig& GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zone) const;
    int GetTotalCompletedLevels() const;
    int ZoneLoopCount() const;

private:
    ZoneList& _zoneList;
    Contexts& _contexts;
    GameStateService& _gameStateService;
    engine::SceneManager& _scenes;
    WangHash _hashFunction{3};
};

} // namespace Velmora
