// velmora [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--lang CODE]

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/RealtimeHost.h"
#include "game/boot/GameApplication.h"

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    CLI::App app{"Velmora: a 3D arena ball game"};
    engine::AddCommandLineOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    engine::EngineConfig config = engine::MakeEngineConfig(options, VELMORA_DATA_DIR);
    if (options.headless) {
        engine::HeadlessHost host(config);
        Velmora::StartApplication(host.GetEngine());
        host.Run(options.seconds);
    } else {
        engine::RealtimeHost host(config);
        Velmora::StartApplication(host.GetEngine());
        host.Run(options.seconds);
    }
    return EXIT_SUCCESS;
}
