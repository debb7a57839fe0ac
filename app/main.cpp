// velmora [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--lang CODE] [--dev]
//         [--input SCRIPT] [--events EVENTS] [--screen WxH] [--dpi D] [--fail-on-error] [--summary]

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/RealtimeHost.h"
#include "engine/render/SdlWindow.h"
#include "game/boot/GameApplication.h"
#include "game/automation/AutomationSession.h"

namespace {

int RunHeadless(const engine::EngineConfig& config, const engine::CommandLineOptions& options, bool summary) {
    engine::HeadlessHost host(config);
    Velmora::AutomationSession session(host, options);
    Velmora::StartApplication(host.GetEngine());
    host.Run(options.seconds);
    if (summary)
        for (const std::string& line : session.Summary()) std::printf("%s\n", line.c_str());
    return session.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    bool summary = false;
    CLI::App app{"Velmora: a 3D arena ball game"};
    engine::AddCommandLineOptions(app, options);
    app.add_flag("--summary", summary, "Print what happened, level by level, when the run ends");
    CLI11_PARSE(app, argc, argv);

    try {
        engine::EngineConfig config = engine::MakeEngineConfig(options, VELMORA_DATA_DIR);
        if (options.headless) return RunHeadless(config, options, summary);
        engine::WindowConfig window;
        window.width = static_cast<int>(config.screenSize.x / 2);
        window.height = static_cast<int>(config.screenSize.y / 2);
        engine::RealtimeHost host(config, std::make_unique<engine::SdlWindow>(window));
        Velmora::StartApplication(host.GetEngine());
        host.Run(options.seconds);
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
        return 2;
    }
}
