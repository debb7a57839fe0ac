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

private:
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<IPlatformWindow> _window;
    std::function<void(double)> _beforeFrame;
};

} // namespace engine
