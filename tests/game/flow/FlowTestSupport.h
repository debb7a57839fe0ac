#pragma once
// A headless host with the game's contexts, a real storage over a temporary store, the game state
// service and a zone list made in code: enough to drive the game flow without the boot scenes.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ecsgen/Contexts.h"
#include "engine/host/HeadlessHost.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/flow/levels/ZoneList.h"
#include "game/flow/state/GameStateService.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"

namespace flowtest {

// zones[i] has levelCounts[i] levels named "<prefix><zone>_<level>".
std::shared_ptr<Velmora::ZoneList> MakeZones(const std::vector<int>& levelCounts, int loopAgainFrom, bool loopRandom,
                                             const std::string& scene = "");

class FlowFixture {
public:
    explicit FlowFixture(double frameLength = 1.0 / 60.0);
    ~FlowFixture();

    engine::HeadlessHost host;
    engine::Engine& engine;
    Velmora::Contexts& contexts;
    std::filesystem::path folder;
    std::unique_ptr<Velmora::PreferencesFile> file;
    std::unique_ptr<Velmora::PreferencesStorage> storage;
    Velmora::FrameTimer frameTimer;
    Velmora::GameStateService states;
};

} // namespace flowtest
