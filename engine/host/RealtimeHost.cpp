#include "engine/host/RealtimeHost.h"

#include <thread>

#include "engine/host/StopSignals.h"

namespace engine {

RealtimeHost::RealtimeHost(EngineConfig config, std::unique_ptr<IPlatformWindow> window)
    : _engine(std::make_unique<Engine>(std::move(config))), _window(std::move(window)) {}

RealtimeHost::~RealtimeHost() = default;

void RealtimeHost::Run(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto previous = start;
    for (;;) {
        if (StopSignalRaised()) break;
        if (_window && !_window->PollEvents(*_engine)) break;
        auto now = Clock::now();
        double delta = std::chrono::duration<double>(now - previous).count();
        double elapsed = std::chrono::duration<double>(now - start).count();
        previous = now;
        if (_beforeFrame) _beforeFrame(elapsed);
        _engine->Frame(delta, elapsed);
        if (_window) _window->Present(*_engine);
        if (_engine->QuitRequested() || StopSignalRaised() || (maxSeconds >= 0 && elapsed >= maxSeconds)) break;

        int fps = _engine->GetTime().TargetFrameRate();
        double frame = 1.0 / (fps > 0 ? fps : 60);
        auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        std::this_thread::sleep_until(next);
    }
    _engine->RaiseApplicationQuit();
}

} // namespace engine
