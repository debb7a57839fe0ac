#pragma once
// The desktop/phone window over SDL2 with an OpenGL 3.3 core context (epoxy loads GL). It turns SDL
// events into the engine's input (mouse and touch as the primary pointer, the back key from Escape or
// the Android back button), application pause/resume/focus and quit, and draws and presents each frame
// with the FrameRenderer. Screenshots scheduled at moments of game time are written as PNGs from the
// first frame drawn at or after them. With `offscreen` it uses SDL's offscreen driver (no display).
// Lives in the optional render library: headless builds and tests never need a display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/RealtimeHost.h"
#include "engine/render/WindowOverlay.h"

namespace engine {

struct WindowConfig {
    std::string title = "Velmora";
    int width = 540;  // window size in screen points; the engine's screen size is the drawable's pixels
    int height = 960;
    bool offscreen = false; // SDL's offscreen driver: no display needed, sizes are pixels
};

class FrameRenderer;

class SdlWindow final : public IPlatformWindow {
public:
    // Throws std::runtime_error with SDL's message (and a hint to run --headless) when no window or
    // context can be made.
    explicit SdlWindow(const WindowConfig& config = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool PollEvents(Engine& engine) override;
    // Draws the frame, writes the screenshots that are due and shows it.
    void Present(Engine& engine) override;

    // Draws the engine's frame into the back buffer (the renderer is made on first use).
    void Draw(Engine& engine);
    // The back buffer as RGBA rows, top row first (after Draw).
    std::vector<std::uint8_t> ReadPixels() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Null until the first Draw.
    FrameRenderer* Renderer() const;

    // Drawn after the UI and shown every event first (null: none). Not owned; it must outlive the
    // window's use of it or be reset first.
    void SetOverlay(IWindowOverlay* overlay);
    // The SDL_Window and its OpenGL context, for the overlay's own setup.
    void* NativeWindow() const;
    void* GlContext() const;

    void ScheduleScreenshot(std::string file, double atGameSeconds);
    bool ScreenshotDue(double gameTime) const;
    // The clock the scheduled moments are read on: game time, or unscaled time when `unscaled`.
    void SetScreenshotClock(bool unscaled) { _unscaledScreenshots = unscaled; }
    double ScreenshotClock(const Engine& engine) const;
    // Writes the screenshots due at the engine's game time from the frame last drawn; returns how many
    // were written (a failure is logged as an error).
    int WriteDueScreenshots(Engine& engine);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _unscaledScreenshots = false;
};

} // namespace engine
