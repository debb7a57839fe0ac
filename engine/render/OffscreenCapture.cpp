/*
 * Hooks the window's screenshot writing into the engine's render phase for as long as the object
 * lives.
 */
#include "engine/render/OffscreenCapture.h"

#include "engine/render/SdlWindow.h"

namespace engine {

OffscreenCapture::OffscreenCapture(Engine& engine, SdlWindow& window, bool quitWhenDone)
    : _engine(engine), _window(window) {
    _callback = engine.AddFrameCallback(FramePhase::Render, [this, quitWhenDone] {
        double now = _window.ScreenshotClock(_engine);
        if (_window.ScreenshotDue(now)) {
            _window.Draw(_engine);
            _written += _window.WriteDueScreenshots(_engine);
        }
        // At so late a time, nothing due means no screenshot is left.
        if (quitWhenDone && !_window.ScreenshotDue(1e300)) _engine.RequestQuit();
    });
}

OffscreenCapture::~OffscreenCapture() { _engine.RemoveFrameCallback(_callback); }

} // namespace engine
