#pragma once
// Turns a (zone number, level number) pair into a loaded level: unloads the previous level scene
// (and with it every Game entity), loads the new one, publishes the current level and zone and puts
// the game into the main menu. Zone numbers grow for ever; past the configured zones the game loops
// over zones loopAgainFrom.., optionally with each pass's levels in a fixed shuffled order.
//
// Failures end the load task with an error and leave no level behind (no CurrentLevel), so a level
// that did not load cannot be started: a zone list that cannot be played (ZoneList::Problems), a
// level scene that cannot be loaded (missing, malformed, or the name of a scene already loaded), and
// a next or restarted level asked for while no level is loaded. Only the scene this service loaded
// is ever unloaded.

#include <string>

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

    // One at a time: a LoadLevel while another runs is a programmer error (ask IsLoading first).
    engine::Task<> LoadLevel(int zoneNumber, int levelNumber);
    bool IsLoading() const { return _loading; }
    engine::Task<> LoadNextLevel();
    engine::Task<> RestartCurrentStage();
    engine::Task<> UnloadCurrentStage();

    // Throws std::out_of_range for a zone the list cannot provide (an empty loop).
    const ZoneConfig& GetZoneForLevel(int zoneNumber) const;
    static int GetClampedLevelNumber(const ZoneConfig& zone, int levelNumber);
    const LevelConfig& GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zone) const;
    int GetTotalCompletedLevels() const;
    int ZoneLoopCount() const;
    // The zone list's problems (empty when it can be played), and every level whose scene is not in
    // the content: found at boot, not when a player reaches that zone.
    std::vector<std::string> Problems() const;

private:
    // Steps after the unload: the level's configuration published, its scene loaded and made active.
    engine::Task<> LoadStage(int zoneNumber, int levelNumber);

    ZoneList& _zoneList;
    Contexts& _contexts;
    GameStateService& _gameStateService;
    engine::SceneManager& _scenes;
    std::string _loadedScene; // the level scene this service loaded, until it unloads it
    bool _loading = false;    // a LoadLevel is under way
    WangHash _hashFunction{3};
};

} // namespace Velmora
