/*
 * Feeds SDL events to Dear ImGui and paints the developer overlay over the game's frame. The
 * window reaches HandleEvent and Draw through the pointer set in the constructor; a true result
 * from HandleEvent marks the event as taken. Both ask the DevOverlay whether it wants input, so a
 * closed overlay runs no ImGui frame and takes no input beyond its opening gestures.
 */
#include "engine/devui/imgui/ImGuiOverlay.h"

#include <algorithm>

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/core/Engine.h"
#include "engine/devui/DevOverlay.h"
#include "engine/devui/imgui/ImGuiDevUi.h"
#include "engine/render/SdlWindow.h"

namespace engine {
namespace {

bool IsInput(Uint32 type) {
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING: return true;
    default: return false;
    }
}

} // namespace

ImGuiOverlay::ImGuiOverlay(Engine& engine, SdlWindow& window) : _overlay(engine.GetModule<DevOverlay>()), _window(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    ImGui::StyleColorsDark();
    // A phone-sized window needs bigger widgets: the size of a 500-pixel screen, at 20-pixel type.
    const Vector2 screen = engine.Config().screenSize;
    // The longer side decides: 1280 gives 1280 / 500 * 20 / 13 / 2, about 1.97, and sides up to
    // 650 stay at 1.
    _scale = std::max(1.0f, std::max(screen.x, screen.y) / 500 * 20 / 13 / 2);
    io.FontGlobalScale = _scale;
    ImGui::GetStyle().ScaleAllSizes(_scale);
    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    window.SetOverlay(this);
}

ImGuiOverlay::~ImGuiOverlay() {
    // Detached first so the window cannot call into a half-closed overlay; the backends go before
    // the context, whose state they use.
    _window.SetOverlay(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiOverlay::HandleEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKQUOTE) {
        // A held key repeats, and toggling on each repeat would make the overlay flicker.
        if (!e.key.repeat) _overlay.Toggle();
        return true;
    }
    // The same key press also arrives as text, which would otherwise land in a text field.
    if (e.type == SDL_TEXTINPUT && e.text.text[0] == '`' && e.text.text[1] == 0) return true;
    // Fingers counted from the events themselves: the third one down at once is the gesture.
    if (e.type == SDL_FINGERDOWN) {
        _fingers.insert(e.tfinger.fingerId);
        // Exactly three, so a fourth finger does not toggle again; with three down, lifting one
        // and putting it back does.
        if (_fingers.size() == 3) {
            _overlay.Toggle();
            return true;
        }
    } else if (e.type == SDL_FINGERUP) {
        _fingers.erase(e.tfinger.fingerId);
    }
    if (!IsInput(e.type)) {
        ImGui_ImplSDL2_ProcessEvent(&e); // window size and focus
        return false;
    }
    if (!_overlay.WantsInput()) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    return true;
}

void ImGuiOverlay::Draw(int pixelWidth, int pixelHeight) {
    // Cleared even when nothing is drawn, so Drawn() is empty while the overlay wants no input.
    _drawn.clear();
    if (!_overlay.WantsInput()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiDevUi ui(_buffers, _drawn);
    _overlay.Draw(ui);
    ImGui::Render();
    glViewport(0, 0, pixelWidth, pixelHeight);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
