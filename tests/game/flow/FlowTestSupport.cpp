/*
 * Builds what the flow tests run on: zone lists made in code, and a fixture that joins a headless
 * host to preferences kept in a temporary folder. The fixture works on the shared contexts
 * instance, so it resets it both when built and when destroyed, and two fixtures should not be
 * alive at once.
 */
#include "FlowTestSupport.h"

#include <atomic>

#include <fmt/format.h>

namespace flowtest {
namespace {

engine::EngineConfig Config(double) {
    engine::EngineConfig c;
    c.dataRoot = VELMORA_TEST_DATA_DIR;
    return c;
}

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               fmt::format("velmora-flow-{}-{}", ::getpid(), counter.fetch_add(1));
    // The process id and counter keep parallel runs and successive fixtures apart; a folder left
    // by an earlier process with the same id is emptied here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

std::shared_ptr<Velmora::ZoneList> MakeZones(const std::vector<int>& levelCounts, int loopAgainFrom, bool loopRandom,
                                             const std::string& scene) {
    auto list = std::make_shared<Velmora::ZoneList>();
    list->loopAgainFrom = loopAgainFrom;
    list->loopRandom = loopRandom;
    for (std::size_t z = 0; z < levelCounts.size(); ++z) {
        Velmora::ZoneConfig zone;
        for (int l = 0; l < levelCounts[z]; ++l) {
            Velmora::LevelConfig level;
            // Counts {2, 1} without a scene give 0_0, 0_1 and 1_0; a given scene is shared by
            // every level.
            level.sceneName = scene.empty() ? fmt::format("{}_{}", z, l) : scene;
            level.fieldConfig = std::make_shared<Velmora::FieldConfig>();
            zone.levels.push_back(level);
        }
        list->zones.push_back(zone);
    }
    return list;
}

FlowFixture::FlowFixture(double frameLength)
    : host(Config(frameLength), frameLength), engine(host.GetEngine()), contexts(Velmora::Contexts::sharedInstance()),
      folder(FreshFolder()), file(Velmora::PreferencesFile::Open(folder / "prefs.db")),
      storage(std::make_unique<Velmora::PreferencesStorage>(*file)), frameTimer(engine.GetTime()),
      states(contexts, *storage) {
    contexts.Reset();
}

FlowFixture::~FlowFixture() {
    // The storage was built over the file, so it goes first, and the folder is removed once the
    // file is released. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    contexts.Reset();
    storage.reset();
    file.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace flowtest
