#include "engine/host/RealtimeHost.h"

#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/host/StopSignals.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
RealtimeHost* browserHost = nullptr; // the host whose frames the page's frame callback runs
} // namespace
#endif

RealtimeHost::RealtimeHost(EngineConfig config, std::unique_ptr<IPlatformWindow> window)
    : _engine(std::make_unique<Engine>(std::move(config))), _window(std::move(window)) {}

RealtimeHost::~RealtimeHost() {
#ifdef __EMSCRIPTEN__
    if (browserHost == this) {
        emscripten_cancel_main_loop();
        browserHost = nullptr;
    }
#endif
}

bool RealtimeHost::Step() {
    if (StopSignalRaised()) return false;
    if (_window && !_window->PollEvents(*_engine)) return false;
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - _previous).count();
    double elapsed = std::chrono::duration<double>(now - _start).count();
    _previous = now;
    _frameStart = now;
    if (_beforeFrame) _beforeFrame(elapsed);
    _engine->Frame(delta, elapsed);
    if (_window) _window->Present(*_engine);
    return !(_engine->QuitRequested() || StopSignalRaised() || (_maxSeconds >= 0 && elapsed >= _maxSeconds));
}

void RealtimeHost::Finish() {
    _engine->RaiseApplicationQuit();
    if (auto onEnd = std::move(_onEnd)) onEnd();
}

void RealtimeHost::Run(double maxSeconds) {
    _maxSeconds = maxSeconds;
    _start = _previous = Clock::now();
    while (Step()) {
        int fps = _engine->GetTime().TargetFrameRate();
        double frame = 1.0 / (fps > 0 ? fps : 60);
        std::this_thread::sleep_until(_frameStart +
                                      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame)));
    }
    _engine->RaiseApplicationQuit();
}

void RealtimeHost::Start(double maxSeconds, std::function<void()> onEnd) {
#ifdef __EMSCRIPTEN__
    _maxSeconds = maxSeconds;
    _onEnd = std::move(onEnd);
    _start = _previous = Clock::now();
    browserHost = this;
    // The browser's animation frames pace the loop (0: as often as the display refreshes).
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* host = static_cast<RealtimeHost*>(self);
            if (host->Step()) return;
            emscripten_cancel_main_loop();
            browserHost = nullptr;
            host->Finish();
        },
        this, 0, false);
#else
    Run(maxSeconds);
    if (onEnd) onEnd();
#endif
}

} // namespace engine

#ifdef __EMSCRIPTEN__
// The page's visibility: a hidden page gets no more frames, so the pause is raised at once (the game
// saves on pause) instead of at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_set_paused(int paused) {
    if (engine::browserHost) engine::browserHost->GetEngine().RaiseApplicationPause(paused != 0);
}
#endif
