/*
 * Loads, unloads and counts levels over a zone list that repeats after its last zone.
 * LoadNextLevel and RestartCurrentStage take the zone and level numbers from the Meta context and
 * pass them to LoadLevel, which runs UnloadCurrentStage and then LoadStage. LoadStage folds the
 * zone number into the list, clamps the level number, picks the level and publishes it before and
 * after loading its scene. _loading guards against overlapping loads, and _loadedScene remembers
 * which scene the next unload has to remove.
 */
#include "game/flow/levels/LevelService.h"

#include <exception>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "engine/core/Assert.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

LevelService::LevelService(ZoneList& zoneList, Contexts& contexts, GameStateService& gameStateService,
                           engine::SceneManager& scenes)
    : _zoneList(zoneList), _contexts(contexts), _gameStateService(gameStateService), _scenes(scenes) {}

std::vector<std::string> LevelService::Problems() const {
    std::vector<std::string> problems = _zoneList.Problems();
    const std::string file = _zoneList.SourceFile().empty() ? "ZoneList '" + _zoneList.AssetName() + "'" : _zoneList.SourceFile();
    for (std::size_t i = 0; i < _zoneList.zones.size(); ++i)
        for (std::size_t j = 0; j < _zoneList.zones[i].levels.size(); ++j) {
            const std::string& scene = _zoneList.zones[i].levels[j].sceneName;
            if (scene.empty()) continue; // the zone list's own problem
            // SceneFile is called only for its exception: a scene it cannot resolve becomes a
            // problem that names the zone and level index.
            try {
                (void)_scenes.SceneFile(scene);
            } catch (const engine::DataError& e) {
                problems.emplace_back(engine::DataError(file, fmt::format("/zones/{}/levels/{}/sceneName", i, j),
                                                        fmt::format("{} ({})", e.Problem(), e.File()))
                                          .what());
            }
        }
    return problems;
}

const ZoneConfig& LevelService::GetZoneForLevel(int zoneNumber) const {
    const int z = static_cast<int>(_zoneList.zones.size());
    const int l = _zoneList.loopAgainFrom;
    if (zoneNumber >= 0 && zoneNumber < z) return _zoneList.zones[static_cast<std::size_t>(zoneNumber)];
    if (zoneNumber < 0 || z - l <= 0 || l < 0)
        throw std::out_of_range(fmt::format("zone {} is outside the zone list ({} zones, loopAgainFrom {})",
                                            zoneNumber, z, l));
    // With 5 zones and loopAgainFrom 2 the loop is 3 long: zone 5 maps to 2 and zone 9 to 2 + 4 %
    // 3 = 3.
    return _zoneList.zones[static_cast<std::size_t>(l + (zoneNumber - z) % (z - l))];
}

// An empty zone yields -1 for level numbers from 0 up; LoadLevel rejects such a list before
// LoadStage gets here.
int LevelService::GetClampedLevelNumber(const ZoneConfig& zone, int levelNumber) {
    if (levelNumber < 0) return 0;
    const int count = static_cast<int>(zone.levels.size());
    return levelNumber >= count ? count - 1 : levelNumber;
}

const LevelConfig& LevelService::GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zone) const {
    const int z = static_cast<int>(_zoneList.zones.size());
    if (zoneNumber < z || !_zoneList.loopRandom) return zone.levels.at(static_cast<std::size_t>(levelNumber));
    const int l = _zoneList.loopAgainFrom;
    const int n = static_cast<int>(zone.levels.size());
    // The first repeat is pass 1: with 5 zones looping from 2, zones 5 to 7 give 1 and zones 8 to
    // 10 give 2. The divisor is positive because GetZoneForLevel throws on an empty loop before
    // LoadStage calls this.
    const int pass = (zoneNumber - l) / (z - l);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Every position swaps with one drawn from the whole array: the order depends only on the pass
    // and the level count, so it is the same on every device.
    for (int i = 0; i < n; ++i) {
        int h = _hashFunction.Range(0, 2147483647, pass + i);
        int j = h % n;
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return zone.levels.at(static_cast<std::size_t>(order.at(static_cast<std::size_t>(levelNumber))));
}

engine::Task<> LevelService::LoadLevel(int zoneNumber, int levelNumber) {
    if (const auto problems = _zoneList.Problems(); !problems.empty())
        throw std::runtime_error("the zone list cannot be played: " + problems.front());
    // Two loads at once would each unload and load the same level scene: callers ask IsLoading first.
    VLM_ASSERT(!_loading, "LoadLevel({}, {}) while a level is still loading", zoneNumber, levelNumber);
    _loading = true;
    // Clears the flag however the coroutine ends, by return or by exception; otherwise one failed
    // load would block later ones.
    struct Done {
        bool& loading;
        ~Done() { loading = false; }
    } done{_loading};
    co_await UnloadCurrentStage();
    std::exception_ptr failure;
    try {
        co_await LoadStage(zoneNumber, levelNumber);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Nothing of the level is there: it must not be started, saved or unloaded later.
    if (_contexts.meta.hasCurrentLevel()) _contexts.meta.RemoveCurrentLevel();
    std::rethrow_exception(failure);
}

engine::Task<> LevelService::LoadStage(int zoneNumber, int levelNumber) {
    const ZoneConfig& zone = GetZoneForLevel(zoneNumber);
    levelNumber = GetClampedLevelNumber(zone, levelNumber);
    const LevelConfig& level = GetRandomLevel(zoneNumber, levelNumber, zone);
    // The number published is the clamped position, not the shuffled index, so saving and
    // LoadNextLevel keep counting in play order. The pointer leads into the zone list, whose
    // vectors must therefore not change while the level is current.
    _contexts.meta.ReplaceCurrentLevel(levelNumber, &level);
    if (!_contexts.meta.hasCurrentZone() || _contexts.meta.currentZone()->number != zoneNumber)
        _contexts.meta.ReplaceCurrentZone(zoneNumber, &zone);

    co_await _scenes.LoadSceneAdditive(level.sceneName);
    // Set only after the load succeeded, so a failed load leaves no scene name for the next
    // unload.
    _loadedScene = level.sceneName;
    co_await engine::EndOfFrame();
    _scenes.SetActiveScene(_scenes.GetSceneByName(level.sceneName));
    _gameStateService.SetState(GameState::MainMenu);
    _contexts.meta.ReplaceGameResult(GameResult::None);
    // Again, now that the level's scene objects exist.
    _contexts.meta.ReplaceCurrentLevel(levelNumber, &level);
}

engine::Task<> LevelService::LoadNextLevel() {
    if (!_contexts.meta.hasCurrentLevel() || !_contexts.meta.hasCurrentZone())
        throw std::runtime_error("no level is loaded to go on from");
    int n = _contexts.meta.currentLevel()->number;
    int z = _contexts.meta.currentZone()->number;
    // After level 2 of a 3-level zone 4 comes zone 5, level 0. The zone number is not wrapped
    // here; GetZoneForLevel does that.
    if (n + 1 < static_cast<int>(_contexts.meta.currentZone()->config->levels.size())) co_await LoadLevel(z, n + 1);
    else co_await LoadLevel(z + 1, 0);
}

engine::Task<> LevelService::RestartCurrentStage() {
    if (!_contexts.meta.hasCurrentLevel() || !_contexts.meta.hasCurrentZone())
        throw std::runtime_error("no level is loaded to restart");
    co_await LoadLevel(_contexts.meta.currentZone()->number, _contexts.meta.currentLevel()->number);
}

engine::Task<> LevelService::UnloadCurrentStage() {
    if (!_contexts.meta.hasCurrentLevel() && _loadedScene.empty()) co_return;
    // Only the scene this service loaded: a level named after another loaded scene never took it over.
    const std::string sceneName = std::exchange(_loadedScene, {});
    if (!sceneName.empty() && _scenes.GetSceneByName(sceneName)) co_await _scenes.UnloadScene(sceneName);
    co_await _scenes.ReleaseUnusedAssets();
    co_await engine::NextFixedStep();
    co_await engine::NextFrame();
    // Game entities are reset only after the scene is unloaded and a fixed step and a frame have
    // passed. The Meta context stays, so LoadStage can still compare zone numbers.
    _contexts.game.Reset();
}

// Needs a current zone, which it dereferences unchecked once the loop is not empty. Zones ahead of
// the loop can give a negative count, which the caller treats like 0.
int LevelService::ZoneLoopCount() const {
    const int z = static_cast<int>(_zoneList.zones.size());
    const int l = _zoneList.loopAgainFrom;
    if (z - l <= 0) return 0;
    return (_contexts.meta.currentZone()->number - l) / (z - l);
}

int LevelService::GetTotalCompletedLevels() const {
    if (!_contexts.meta.hasCurrentZone() || !_contexts.meta.hasCurrentLevel()) return 0;
    const auto& zones = _zoneList.zones;
    const int l = _zoneList.loopAgainFrom;
    auto count = [&](int from, int to) {
        int sum = 0;
        for (int i = from; i < to && i < static_cast<int>(zones.size()); ++i)
            sum += static_cast<int>(zones[static_cast<std::size_t>(i)].levels.size());
        return sum;
    };
    const int c = _contexts.meta.currentZone()->number;
    const int level = _contexts.meta.currentLevel()->number;
    const int k = ZoneLoopCount();
    if (k <= 0) return count(0, c) + level;
    int x = 0;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (&zones[i] == _contexts.meta.currentZone()->config) {
            x = static_cast<int>(i);
            break;
        }
    const int all = count(0, static_cast<int>(zones.size()));
    // Full list, then finished repeats, then the current repeat up to this zone. With 5 zones of 3
    // levels looping from 2, zone 9 level 1 has k = 2 and x = 3: 15 + 9 + 3 + 1 = 28.
    return all + count(l, static_cast<int>(zones.size())) * (k - 1) + count(l, x) + level;
}

} // namespace Velmora
