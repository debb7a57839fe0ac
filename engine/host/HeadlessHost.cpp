/*
 * Drives the engine on a virtual clock, one fixed-length frame per Step. The run loops check
 * Stopping before each frame, and Run ends by raising application quit.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/host/StopSignals.h"

namespace engine {

HeadlessHost::HeadlessHost(EngineConfig config, double frameLength)
    : _engine(std::make_unique<Engine>(std::move(config))), _frameLength(frameLength > 0 ? frameLength : 1.0 / 60.0) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step() {
    // The callback sees the frame's start time and the engine its end: 0 and then 1/60 in the
    // first default frame.
    if (_beforeFrame) _beforeFrame(_now);
    ++_frames;
    // Computed from the frame count so the virtual clock does not drift.
    _now = static_cast<double>(_frames) * _frameLength;
    _engine->Frame(_frameLength, _now);
}

bool HeadlessHost::Stopping() {
    if (StopSignalRaised()) _engine->RequestQuit();
    return _engine->QuitRequested();
}

void HeadlessHost::RunFrames(int frames) {
    for (int i = 0; i < frames && !Stopping(); ++i) Step();
}

void HeadlessHost::RunFor(double seconds) {
    // The small tolerance keeps rounding from adding a frame: one second at 1/60 ends after 60
    // frames, not 61.
    double end = _now + seconds - _frameLength * 1e-6;
    while (_now < end && !Stopping()) Step();
}

void HeadlessHost::Run(double maxSeconds) {
    if (maxSeconds < 0) {
        while (!Stopping()) Step();
    } else {
        RunFor(maxSeconds);
    }
    Quit();
}

void HeadlessHost::Quit() {
    if (_quitRaised) return;
    // Set before raising, so a Quit call made from a quit handler returns at once.
    _quitRaised = true;
    _engine->RaiseApplicationQuit();
}

} // namespace engine
