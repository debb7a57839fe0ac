#pragma once
// Screenshots of a run on the deterministic headless host: in the render phase of each frame that has a
// screenshot due, the window draws the engine's frame and writes it. Frames without one are not drawn,
// so a scripted run stays as fast as the headless one. With `quitWhenDone` the run ends after the last.

#include "engine/core/Engine.h"

namespace engine {

class SdlWindow;

class OffscreenCapture {
public:
    OffscreenCapture(Engine& engine, SdlWindow& window, bool quitWhenDone);
    ~OffscreenCapture();
    OffscreenCapture(const OffscreenCapture&) = delete;
    OffscreenCapture& operator=(const OffscreenCapture&) = delete;

    int Written() const { return _written; }

private:
    Engine& _engine;
    SdlWindow& _window;
    int _callback = 0;
    int _written = 0;
};

} // namespace engine
