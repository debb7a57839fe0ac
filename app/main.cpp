// velmora [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--lang CODE] [--dev] [--command LINE]...
//         [--content DIR]
//         [--input SCRIPT] [--events EVENTS] [--screen WxH] [--safe-area T,R,B,L] [--dpi D] [--fail-on-error] [--summary]
//         [--offscreen] [--screenshot FILE --at S]...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/app/CommandLine.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/app/ExitCodes.h"
#include "engine/app/ContentFolder.h"
#include "engine/automation/InputScript.h"
#ifndef __EMSCRIPTEN__
#include "engine/devui/imgui/ImGuiOverlay.h"
#endif
#include "engine/host/HeadlessHost.h"
#include "engine/host/RealtimeHost.h"
#include "engine/host/StopSignals.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenCapture.h"
#include "engine/platform/Rumble.h"
#include "engine/render/SdlRumble.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowOptions.h"
#include "game/automation/AutomationSession.h"
#include "game/boot/GameApplication.h"

namespace {

// Everything the command line says: the engine's options and the executable's own.
struct AppOptions {
    engine::CommandLineOptions engine;
    bool summary = false;
    engine::WindowOptions window;
};

void AddAppOptions(CLI::App& app, AppOptions& options) {
    engine::AddCommandLineOptions(app, options.engine);
    app.add_flag("--summary", options.summary, "Print what happened, level by level, when the run ends");
    engine::AddWindowOptions(app, options.window);
}

// Keeps what is logged while the engine starts, until the automation session takes it over.
class StartupLog {
public:
    StartupLog() : _sink(std::make_shared<engine::MemoryLogSink>()) { engine::Log::AddSink(_sink); }
    ~StartupLog() { Release(); }
    std::vector<engine::MemoryLogSink::Entry> Release() {
        if (!_sink) return {};
        engine::Log::RemoveSink(_sink);
        auto entries = _sink->Entries();
        _sink.reset();
        return entries;
    }

private:
    std::shared_ptr<engine::MemoryLogSink> _sink;
};

// The game asked to end with a failure (it could not start): said on stderr, and in the window too.
void ReportFailure(int code, const std::string& error, bool windowed) {
    std::string text = error.empty() ? "the game stopped with an error" : error;
    std::fprintf(stderr, "velmora: %s (exit code %d)\n", text.c_str(), code);
    if (windowed) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", text.c_str(), nullptr);
}

// After the last frame: the summary, and the exit code the game and the session ask for.
template <typename Host> int Finish(Host& host, Velmora::AutomationSession& session, const AppOptions& options) {
    host.SetBeforeFrame({});
    session.End();
    if (options.summary)
        for (const std::string& line : session.Summary()) std::printf("%s\n", line.c_str());
    int code = host.GetEngine().ExitCode();
    if (code == engine::ExitCodes::Success && session.Failed()) code = engine::ExitCodes::ErrorLogged;
    if (code != engine::ExitCodes::Success && code != engine::ExitCodes::ErrorLogged)
        ReportFailure(code, session.LastError(), !options.engine.headless);
    return code;
}

// One run on either host: the session plays and records, the game starts, the host runs it to the end.
template <typename Host> int Play(Host& host, const AppOptions& options, StartupLog& startup) {
    Velmora::AutomationSession session(host.GetEngine(), options.engine, startup.Release());
    host.SetBeforeFrame([&session](double now) { session.BeforeFrame(now); });
    Velmora::StartApplication(host.GetEngine());
    host.Run(options.engine.seconds);
    return Finish(host, session, options);
}

#ifdef __EMSCRIPTEN__
// The page shows how a run ended when it failed (index.html).
void TellPage(int code, const std::string& error) {
    MAIN_THREAD_EM_ASM({ if (Module['velmoraEnded']) Module['velmoraEnded']($0, UTF8ToString($1)); }, code,
                       error.c_str());
}

// Haptic pulses on a phone's browser: navigator.vibrate takes only a length, so a weak pulse is
// shortened (the page plays it and counts it, index.html).
class PageVibration final : public engine::IRumbleDevice {
public:
    bool Rumble(float strength, float seconds) override {
        const int ms = std::max(1, static_cast<int>(seconds * 1000.0f * (0.5f + 0.5f * strength) + 0.5f));
        return MAIN_THREAD_EM_ASM_INT({ return Module['velmoraVibrate'] ? Module['velmoraVibrate']($0) : 0; }, ms) != 0;
    }
};

// In the browser the page owns the loop and main returns at once: the run lives on the heap until its
// last frame, then tells the page how it ended (velmora-pre.js shows a failure).
struct BrowserRun {
    AppOptions options;
    std::unique_ptr<engine::RealtimeHost> host;
    std::unique_ptr<Velmora::AutomationSession> session;
};

// The run the page plays (one per page).
BrowserRun* pageRun = nullptr;

int StartInBrowser(const AppOptions& options, engine::EngineConfig config, StartupLog& startup) {
    auto* run = new BrowserRun{options, nullptr, nullptr};
    pageRun = run;
    engine::WindowConfig window;
    window.width = static_cast<int>(config.screenSize.x / 2);
    window.height = static_cast<int>(config.screenSize.y / 2);
    auto sdl = std::make_unique<engine::SdlWindow>(window);
    engine::ScheduleScreenshots(*sdl, options.window);
    run->host = std::make_unique<engine::RealtimeHost>(std::move(config), std::move(sdl));
    // The page's audio context starts once the player first taps (the browser's rule).
    engine::AudioModule::Of(run->host->GetEngine()).SetDevice(std::make_unique<engine::SdlAudioDevice>());
    // The sounds come in a package of their own once the game runs (index.html): velmora_clips_arrived.
    engine::AudioModule::Of(run->host->GetEngine()).SetClipsArriving(true);
    run->session = std::make_unique<Velmora::AutomationSession>(run->host->GetEngine(), options.engine, startup.Release());
    run->host->SetBeforeFrame([session = run->session.get()](double now) { session->BeforeFrame(now); });
    engine::Rumble::Of(run->host->GetEngine()).SetDevice(std::make_unique<PageVibration>());
    Velmora::StartApplication(run->host->GetEngine());
    run->host->Start(options.engine.seconds, [run] {
        int code = Finish(*run->host, *run->session, run->options);
        TellPage(code, run->session->LastError());
    });
    return 0;
}
#endif

// With --dev the window gets the developer overlay (console and configuration editor).
class DeveloperOverlay {
public:
    DeveloperOverlay(engine::Engine& engine, engine::SdlWindow& window, const AppOptions& options) {
#ifndef __EMSCRIPTEN__
        if (options.engine.dev) _overlay = std::make_unique<engine::ImGuiOverlay>(engine, window);
#else
        (void)engine, (void)window, (void)options; // the browser build has no overlay yet
#endif
    }

private:
#ifndef __EMSCRIPTEN__
    std::unique_ptr<engine::ImGuiOverlay> _overlay;
#endif
};

engine::EngineConfig Configure(const AppOptions& options, const char* argv0) {
    engine::ContentFolderSearch search;
    search.option = options.engine.content;
    if (const char* value = std::getenv("VELMORA_CONTENT")) search.environment = value;
    search.executable = engine::RunningExecutable(argv0);
    search.installedRelative = VELMORA_INSTALLED_CONTENT;
    search.sourceTree = VELMORA_DATA_DIR;
    return engine::MakeEngineConfig(options.engine, engine::ResolveContentFolder(search));
}

int Run(const AppOptions& options, const char* argv0) {
    // A script that quits ends the run as --seconds does; read once more here, before anything runs.
    const double scriptQuitsAt = options.engine.input.empty() || options.window.screenshots.empty()
                                     ? -1
                                     : engine::InputScript::Load(options.engine.input).QuitsAt();
    engine::CheckWindowOptions(options.window, options.engine.headless, options.engine.seconds,
                               options.engine.input, scriptQuitsAt);
    engine::EngineConfig config = Configure(options, argv0);
    engine::InstallStopSignalHandlers();
    StartupLog startup;
    engine::Log::Info("Content folder: {}", config.dataRoot.string());
    if (options.engine.headless) {
        engine::HeadlessHost host(config);
        return Play(host, options, startup);
    }
    if (options.window.offscreen) {
        // The virtual clock, drawn only when a screenshot is due; without --seconds it ends after the last.
        engine::HeadlessHost host(config);
        engine::SdlWindow window({config.productName, static_cast<int>(config.screenSize.x),
                                  static_cast<int>(config.screenSize.y), true});
        engine::ScheduleScreenshots(window, options.window);
        engine::OffscreenCapture capture(host.GetEngine(), window, options.engine.seconds < 0);
        DeveloperOverlay overlay(host.GetEngine(), window, options);
        return Play(host, options, startup);
    }
#ifdef __EMSCRIPTEN__
    return StartInBrowser(options, std::move(config), startup);
#endif
    engine::WindowConfig window;
    window.width = static_cast<int>(config.screenSize.x / 2);
    window.height = static_cast<int>(config.screenSize.y / 2);
    auto sdl = std::make_unique<engine::SdlWindow>(window);
    engine::ScheduleScreenshots(*sdl, options.window);
    engine::SdlWindow& shown = *sdl;
    engine::RealtimeHost host(config, std::move(sdl));
    DeveloperOverlay overlay(host.GetEngine(), shown, options);
    // Haptic pulses rumble a game controller when one is plugged in.
    engine::Rumble::Of(host.GetEngine()).SetDevice(std::make_unique<engine::SdlRumble>());
    engine::AudioModule::Of(host.GetEngine()).SetDevice(std::make_unique<engine::SdlAudioDevice>());
    return Play(host, options, startup);
}

} // namespace

#ifdef __EMSCRIPTEN__
// The page's sound package has been mounted under /data/audio.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_clips_arrived() {
    if (pageRun && pageRun->host) engine::AudioModule::Of(pageRun->host->GetEngine()).ClipsArrived();
}
#endif

int main(int argc, char** argv) {
    AppOptions options;
    CLI::App app{"Velmora: a 3D arena ball game"};
    AddAppOptions(app, options);
    if (auto code = engine::ParseCommandLine(app, argc, argv)) return *code;

    try {
        return Run(options, argv[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
#ifdef __EMSCRIPTEN__
        TellPage(engine::ExitCodes::BadCommandLine, e.what());
#endif
        return engine::ExitCodes::BadCommandLine;
    }
}
