#pragma once
// The desktop/phone window over SDL2 with an OpenGL 3.3 core context (epoxy loads GL). It turns SDL
// events into the engine's input (mouse and touch as the primary pointer, the back key from Escape or
// the Android back button), application pause/resume/focus and quit, and presents each frame. Until
// the scene renderer exists a frame is the main camera's background colour.
// Lives in the optional render library: headless builds and tests never need a display.

#include <memory>
#include <string>

#include "engine/host/RealtimeHost.h"

namespace engine {

struct WindowConfig {
    std::string title = "Velmora";
    int width = 540;  // window size in screen points; the engine's screen size is the drawable's pixels
    int height = 960;
};

class SdlWindow final : public IPlatformWindow {
public:
    // Throws std::runtime_error with SDL's message when no window or context can be made.
    explicit SdlWindow(const WindowConfig& config = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
