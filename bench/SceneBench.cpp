// Scene build and teardown against the number of objects: loading and unloading a scene of N roots
// (each with one child) should grow linearly with N.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

// A content folder with scenes/Wide<N>.json, removed at exit.
class WideScenes {
public:
    WideScenes() : _root(std::filesystem::temp_directory_path() / ("velmora-scenebench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root / "scenes");
    }
    ~WideScenes() {
        // With an error_code, a failed removal does not throw while the process is exiting.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    // Writes the file on the first request for a size and reuses it afterwards, as the library may
    // call a benchmark function several times while settling on an iteration count.
    std::string Scene(long roots) {
        std::string name = "Wide" + std::to_string(roots);
        auto file = _root / "scenes" / (name + ".json");
        if (!std::filesystem::exists(file)) {
            std::ofstream out(file);
            out << R"({"objects": [)";
            for (long i = 0; i < roots; ++i)
                out << (i ? "," : "") << R"({"name": "Root)" << i << R"(", "children": [{"name": "Child"}]})";
            // The stream closes at the end of this block, so the file is complete before the name
            // is returned for loading.
            out << "]}";
        }
        return name;
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

WideScenes& Content() {
    // Built on first use and shared by every size; destroyed at exit, which removes the folder.
    static WideScenes content;
    return content;
}

void BM_LoadAndUnloadScene(benchmark::State& state) {
    std::string scene = Content().Scene(state.range(0));
    engine::EngineConfig config;
    config.dataRoot = Content().Root();
    engine::HeadlessHost host(config);
    engine::SceneManager& scenes = host.GetEngine().Scenes();
    for (auto _ : state) {
        scenes.LoadNow(scene);
        // Unloading in each pass is timed too, and keeps scenes from piling up. The lookup is
        // repeated because each load makes the scene anew.
        scenes.UnloadNow(*scenes.GetSceneByName(scene));
    }
    // N counts roots, not objects: 1024 means 2048 objects with the children.
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Runs 1024, 4096, 16384 and 65536 roots, then fits a growth curve to the times.
BENCHMARK(BM_LoadAndUnloadScene)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
