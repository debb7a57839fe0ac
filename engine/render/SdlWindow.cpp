/*
 * Runs the engine in an SDL window: PollEvents turns SDL events into queued input and pause or
 * focus notices, and Present draws a frame, saves the screenshots due and swaps it onto the
 * screen. Both work through Impl, whose drawable size is shared by pointer conversion, rendering
 * and pixel readback. The FrameRenderer is made lazily in Draw and made anew when the engine
 * changes or a browser context returns. In the browser, values set by the page wait in globals
 * until the next poll or draw picks them up.
 */
#include "engine/render/SdlWindow.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <epoxy/gl.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#endif

#include "engine/automation/ApplicationObserver.h"
#include "engine/core/Engine.h"
#include "engine/effects/FrameHold.h"
#include "engine/log/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screenshots.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// The 3D scene's share of the resolution the page's frame-time governor asks for (index.html).
float pageSceneScale = 1.0f;
// The screen's safe-area insets in CSS pixels, the page's env(safe-area-inset-*) (index.html).
SafeAreaInsets pageSafeArea;
} // namespace
#endif

// Holds the SDL and GL handles as raw pointers that nothing frees by itself: the constructor
// cleans up after its own failures and the destructor releases them in order. The browser's
// context callbacks also receive a pointer to this struct.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Refreshed by both UpdateScreen and Draw. ReadPixels and the PNG writer take the picture's
    // size from here, so it has to match the frame last drawn.
    int pixelWidth = 0, pixelHeight = 0;
    bool pointerDown = false;
    // With multi-touch off only the first finger down is the pointer, until it lifts.
    bool fingerDown = false;
    // Meaningful only while fingerDown is true.
    SDL_FingerID finger = 0;
    std::unique_ptr<FrameRenderer> renderer;
    const Engine* rendered = nullptr; // the engine the renderer was made for
    IWindowOverlay* overlay = nullptr;
    Screenshots screenshots;
    // The browser can take the WebGL context away (GPU reset, memory pressure): nothing is drawn
    // until it gives it back, and then every GPU resource is made again.
    bool contextLost = false;
    // Set by the browser's callback and cleared by the next Draw, which is where the renderer is
    // rebuilt.
    bool contextRestored = false;

    // SDL's y grows downwards; the engine's origin is bottom-left, in drawable pixels.
    Vector2 ToPixels(float xNormalised, float yNormalised) const {
        // In a 1080 x 1920 drawable, a touch at (0.5, 0.25) becomes (540, 1440): a quarter down
        // from the top is three quarters up from the bottom.
        return {xNormalised * static_cast<float>(pixelWidth), (1.0f - yNormalised) * static_cast<float>(pixelHeight)};
    }
    // Mouse positions come in window points, not drawable pixels, so they are first made fractions
    // of the window. With a 540 x 960 window over a 1080 x 1920 drawable, point (270, 240) gives
    // (0.5, 0.25) and then pixel (540, 1440). A window size of zero is replaced by 1 to avoid
    // dividing by it.
    Vector2 FromWindowPoint(int x, int y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return ToPixels(static_cast<float>(x) / static_cast<float>(w > 0 ? w : 1),
                        static_cast<float>(y) / static_cast<float>(h > 0 ? h : 1));
    }
    void UpdateScreen(Engine& engine) {
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        // Density from drawable vs window size (SDL's own DPI report is unreliable).
        float scale = w > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(w) : 1.0f;
        // 160 dots per inch is the density at scale 1; a drawable twice as wide as its window
        // reports 320.
        engine.GetInput().SetScreen({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, 160.0f * scale);
#ifdef __EMSCRIPTEN__
        // CSS pixels to the canvas's: the page's ratio changes with its resolution governor.
        const float ratioY = h > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(h) : 1.0f;
        // Top and bottom insets follow the vertical ratio, left and right the horizontal one,
        // because rounding can make the two differ slightly. At a ratio of 1.5 an inset of 40 CSS
        // pixels becomes 60.
        engine.GetInput().SetSafeArea({pageSafeArea.top * ratioY, pageSafeArea.right * scale,
                                       pageSafeArea.bottom * ratioY, pageSafeArea.left * scale});
#endif
    }
};

// The order matters: hints and the video driver come before SDL_Init, GL attributes before the
// window, and the window before its context. A throwing constructor never reaches the destructor,
// so each failure path undoes by hand what has succeeded so far.
SdlWindow::SdlWindow(const WindowConfig& config) : _impl(std::make_unique<Impl>()) {
    // Touches must not also arrive as synthetic mouse events: a tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL picks its video driver during SDL_Init, so setting the variable any later would have no
    // effect.
    if (config.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string hint = "; run with --headless to play without a window";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError() + hint);
#ifdef __EMSCRIPTEN__
    // The browser: OpenGL ES 3.0 is WebGL 2.
    constexpr const char* contextName = "WebGL 2";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    constexpr const char* contextName = "OpenGL 3.3";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                     config.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->window) {
        // Copied before the cleanup, since later SDL calls can replace or clear the message.
        std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + error + hint);
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        SDL_Quit();
        throw std::runtime_error(std::string("cannot create an ") + contextName + " context: " + error + hint);
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    // Asks for swaps to wait for the display's refresh, which avoids tearing.
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(_impl->window, &_impl->pixelWidth, &_impl->pixelHeight);
#ifdef __EMSCRIPTEN__
    // Taking the loss (true: its default is prevented) is what lets the browser restore the context.
    emscripten_set_webglcontextlost_callback("#canvas", _impl.get(), false,
                                             [](int, const void*, void* impl) -> EM_BOOL {
                                                 static_cast<Impl*>(impl)->contextLost = true;
                                                 Log::Warning("The WebGL context was lost; waiting for it to come back");
                                                 return EM_TRUE;
                                             });
    emscripten_set_webglcontextrestored_callback("#canvas", _impl.get(), false,
                                                 [](int, const void*, void* impl) -> EM_BOOL {
                                                     auto* self = static_cast<Impl*>(impl);
                                                     // Drawing may resume, but the callback itself
                                                     // rebuilds no renderer; it leaves that to the next
                                                     // Draw through the second flag.
                                                     self->contextLost = false;
                                                     self->contextRestored = true;
                                                     // The restored context has no extensions enabled yet.
                                                     EM_ASM({ if (GL.currentContext) GL.initExtensions(GL.currentContext); });
                                                     Log::Info("The WebGL context is back; rebuilding the GPU resources");
                                                     return EM_TRUE;
                                                 });
#endif
}

SdlWindow::~SdlWindow() {
    _impl->renderer.reset(); // its GL objects go while the context still exists
    // The context goes before the window it was created for, and SDL shuts down last.
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_Quit();
}

// Drains the SDL queue and returns false as soon as it meets a quit event, leaving later events
// unread. The screen size is refreshed first so that pointer positions are converted with the
// current drawable size.
bool SdlWindow::PollEvents(Engine& engine) {
    Input& input = engine.GetInput();
    _impl->UpdateScreen(engine);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event the overlay handles never reaches the engine. Quit bypasses the overlay, so it
        // cannot keep the window from closing.
        if (_impl->overlay && e.type != SDL_QUIT && _impl->overlay->HandleEvent(&e)) continue;
        switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events SDL derived from a touch are skipped here as well as by the hint,
            // because the finger cases already queue that touch.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                _impl->pointerDown = true;
                input.QueuePointer(PointerPhase::Down, _impl->FromWindowPoint(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                _impl->pointerDown = false;
                input.QueuePointer(PointerPhase::Up, _impl->FromWindowPoint(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are queued whether or not a button is held.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.QueuePointer(PointerPhase::Move, _impl->FromWindowPoint(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // With multi-touch off, a second finger is ignored until it touches down anew. If A
            // and then B go down and A lifts, B's motion and lift are still dropped, since B never
            // became the pointer.
            if (!input.MultiTouchEnabled()) {
                if (_impl->fingerDown) break;
                _impl->fingerDown = true;
                _impl->finger = e.tfinger.fingerId;
            }
            input.QueuePointer(PointerPhase::Down, _impl->ToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (!input.MultiTouchEnabled() && (!_impl->fingerDown || e.tfinger.fingerId != _impl->finger)) break;
            input.QueuePointer(PointerPhase::Move, _impl->ToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!input.MultiTouchEnabled()) {
                if (!_impl->fingerDown || e.tfinger.fingerId != _impl->finger) break;
                _impl->fingerDown = false;
            }
            input.QueuePointer(PointerPhase::Up, _impl->ToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            // Key repeats are filtered out, so holding Escape queues a single Back.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                input.QueueKey(Key::Back);
            else if (const auto* keys = engine.FindModule<ApplicationObserver>(); keys && !e.key.repeat &&
                                                                                 e.key.keysym.sym == SDLK_F5)
                keys->NotifyKey("F5");
            break;
        // Going to the background and being minimised both raise a pause, while focus changes
        // below are passed on separately and pause nothing here.
        case SDL_APP_WILLENTERBACKGROUND: engine.RaiseApplicationPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.RaiseApplicationPause(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.RaiseApplicationFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.RaiseApplicationFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.RaiseApplicationPause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.RaiseApplicationPause(false);
            break;
        default: break;
        }
    }
    return true;
}

// Draws into the back buffer without showing it; Present does the swap. While the context is lost
// it returns at once, keeping the old renderer until the restored context lets it be replaced.
void SdlWindow::Draw(Engine& engine) {
    if (_impl->contextLost) return;
    if (_impl->contextRestored) {
        // The old GL names point at objects the lost context took along; deleting them is harmless.
        _impl->contextRestored = false;
        _impl->renderer.reset();
    }
    // Read again because the drawable may have changed size since the last PollEvents.
    SDL_GL_GetDrawableSize(_impl->window, &_impl->pixelWidth, &_impl->pixelHeight);
    if (!_impl->renderer || _impl->rendered != &engine) {
        // Dropped before the new one is built: a plain assignment would construct the second
        // renderer while the first still held its GPU resources.
        _impl->renderer.reset();
        _impl->renderer = std::make_unique<FrameRenderer>(engine);
        _impl->rendered = &engine;
    }
#ifdef __EMSCRIPTEN__
    // Applied on every draw, so a change by the page takes effect with the next frame and a newly
    // made renderer gets it too.
    _impl->renderer->Settings().sceneScale = pageSceneScale;
#endif
    _impl->renderer->Render(_impl->pixelWidth, _impl->pixelHeight);
    if (_impl->overlay) _impl->overlay->Draw(_impl->pixelWidth, _impl->pixelHeight);
}

void SdlWindow::SetOverlay(IWindowOverlay* overlay) { _impl->overlay = overlay; }

void* SdlWindow::NativeWindow() const { return _impl->window; }

void* SdlWindow::GlContext() const { return _impl->context; }

// Empty before the first Draw, which makes WritePng refuse with an error instead of saving a blank
// picture.
std::vector<std::uint8_t> SdlWindow::ReadPixels() const {
    if (!_impl->renderer) return {};
    return _impl->renderer->ReadPixels(_impl->pixelWidth, _impl->pixelHeight);
}

int SdlWindow::PixelWidth() const { return _impl->pixelWidth; }
int SdlWindow::PixelHeight() const { return _impl->pixelHeight; }
FrameRenderer* SdlWindow::Renderer() const { return _impl->renderer.get(); }

void SdlWindow::ScheduleScreenshot(std::string file, double atGameSeconds) {
    _impl->screenshots.Add(std::move(file), atGameSeconds);
}

bool SdlWindow::ScreenshotDue(double gameTime) const { return _impl->screenshots.AnyDue(gameTime); }

double SdlWindow::ScreenshotClock(const Engine& engine) const {
    return _unscaledScreenshots ? engine.GetTime().UnscaledTimeD() : engine.GetTime().GameTimeD();
}

// Pixels are read back only when something is due, as a readback can stall the GPU. One readback
// serves all due files: shots at 2.00 and 2.01 s both get the frame drawn at 2.016 s. TakeDue has
// removed them by then, so a failed write is logged and not repeated.
int SdlWindow::WriteDueScreenshots(Engine& engine) {
    double now = ScreenshotClock(engine);
    if (!_impl->screenshots.AnyDue(now)) return 0;
    std::vector<std::uint8_t> pixels = ReadPixels();
    int written = 0;
    for (const std::string& file : _impl->screenshots.TakeDue(now)) {
        std::string error;
        if (Screenshots::WritePng(file, _impl->pixelWidth, _impl->pixelHeight, pixels, error)) {
            Log::Info("Screenshot at {:.2f} s written to {}", now, file);
            ++written;
        } else {
            Log::Error("Screenshot '{}': cannot be written ({})", file, error);
        }
    }
    return written;
}

// A held frame returns before drawing and swapping, so a screenshot that falls due during the hold
// waits for the next drawn frame. Screenshots are written before the swap because the back
// buffer's contents are undefined after it.
void SdlWindow::Present(Engine& engine) {
    if (FrameHold::Of(engine).TakeHeldFrame()) return; // a hit-stop: the last picture stays up
    Draw(engine);
    WriteDueScreenshots(engine);
    SDL_GL_SwapWindow(_impl->window);
}

} // namespace engine

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_set_scene_scale(float scale) { engine::pageSceneScale = scale; }
// Kept in CSS pixels; UpdateScreen converts them at each poll, so a changed canvas ratio needs no
// new call from the page.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_set_safe_area(float top, float right, float bottom, float left) {
    engine::pageSafeArea = {top, right, bottom, left};
}
#endif
