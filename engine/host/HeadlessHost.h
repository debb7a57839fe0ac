#pragma once
// Deterministic host without a display: a virtual clock advanced by a fixed frame length, the
// engine's fixed physics step, and no waiting for the wall clock (a minute of game runs as fast
// as the machine allows). Tests, bots and the --headless mode run on it.

#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessHost {
public:
    explicit HeadlessHost(EngineConfig config = {}, double frameLength = 1.0 / 60.0);
    ~HeadlessHost();

    Engine& GetEngine() { return *_engine; }
    double FrameLength() const { return _frameLength; }
    // Virtual real time since start.
    double Now() const { return _now; }

    // Called before every frame with the virtual time the frame starts at (scripted input uses it).
    void SetBeforeFrame(std::function<void(double now)> callback) { _beforeFrame = std::move(callback); }

    // One frame.
    void Step();
    void RunFrames(int frames);
    // The loops below also end when quit was asked or a stop signal arrived (see StopSignals.h).
    // Runs until `seconds` of virtual time passed or quit was asked (does not raise quit).
    void RunFor(double seconds);
    // Runs until `maxSeconds` passed (negative: no limit) or quit was asked, then raises application
    // quit to every behaviour, as a real application does when it ends.
    void Run(double maxSeconds);
    // Raises application quit once (further calls do nothing).
    void Quit();

private:
    // Quit was asked, or a stop signal arrived (which asks for it).
    bool Stopping();

    std::unique_ptr<Engine> _engine;
    double _frameLength;
    double _now = 0;
    long long _frames = 0;
    bool _quitRaised = false;
    std::function<void(double)> _beforeFrame;
};

} // namespace engine
