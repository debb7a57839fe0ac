#pragma once
// Host that follows the wall clock: frames are as long as they really take, paced to the target
// frame rate. The window (renderer, SDL input) plugs in through IPlatformWindow; without one the
// host runs windowless in real time.

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class IPlatformWindow {
public:
    virtual ~IPlatformWindow() = default;
    // Queues the window's pending events into the engine's input; false when the window closed.
    virtual bool PollEvents(Engine& engine) = 0;
    // Shows the frame drawn in the render phase.
    virtual void Present(Engine& engine) = 0;
};

class RealtimeHost {
public:
    explicit RealtimeHost(EngineConfig config = {}, std::unique_ptr<IPlatformWindow> window = nullptr);
    ~RealtimeHost();

    Engine& GetEngine() { return *_engine; }
    // Called before every frame, after the window's events were queued, with the wall-clock seconds
    // since the run started (scripted input uses it).
    void SetBeforeFrame(std::function<void(double now)> callback) { _beforeFrame = std::move(callback); }
    // Runs until the window closes, quit is asked, a stop signal arrives (see StopSignals.h) or
    // `maxSeconds` passed (negative: no limit); then raises application quit.
    void Run(double maxSeconds);
    // The same run for a platform that owns the loop (the browser, where blocking would freeze the
    // page): frames are driven by the platform's frame callback and this returns at once. After the
    // last frame application quit is raised, then `onEnd` is called. Natively it is Run, then `onEnd`.
    // The host must outlive the run.
    void Start(double maxSeconds, std::function<void()> onEnd);

private:
    using Clock = std::chrono::steady_clock;
    // One frame: events, the before-frame callback, the engine's frame and its presentation. False
    // when the run is over (nothing was run then if the window closed or a stop signal came).
    bool Step();
    void Finish();

    std::unique_ptr<Engine> _engine;
    std::unique_ptr<IPlatformWindow> _window;
    std::function<void(double)> _beforeFrame;
    std::function<void()> _onEnd;
    double _maxSeconds = -1;
    Clock::time_point _start{}, _previous{}, _frameStart{};
};

} // namespace engine
