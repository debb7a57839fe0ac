// velmora [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--lang CODE]

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "DemoFrameLogger.h"
#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/RealtimeHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"

namespace {

engine::Task<> BootDemo(engine::Engine& engine) {
    co_await engine.Scenes().LoadSceneAdditive("Demo");
    engine::Log::Info("Demo scene loaded");
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    CLI::App app{"Velmora: a 3D arena ball game"};
    engine::AddCommandLineOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    engine::EngineConfig config = engine::MakeEngineConfig(options, VELMORA_DATA_DIR);
    velmora_app::RegisterDemoTypes();

    auto run = [&](engine::Engine& engine) { engine::Spawn(BootDemo(engine)); };
    if (options.headless) {
        engine::HeadlessHost host(config);
        run(host.GetEngine());
        host.Run(options.seconds);
    } else {
        engine::RealtimeHost host(config);
        run(host.GetEngine());
        host.Run(options.seconds);
    }
    return EXIT_SUCCESS;
}
