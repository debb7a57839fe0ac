#pragma once
// The developer overlay in the window: Dear ImGui over SDL2 and OpenGL 3, drawing engine::DevOverlay
// after the game's UI. The backquote key or a three-finger tap opens and closes it (developer mode
// only); while it wants input (open, or a panel showing) it takes the pointer and the keys and the
// game sees none of them. Install it once the window exists; it detaches itself when destroyed.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/WindowOverlay.h"

namespace engine {

class DevOverlay;
class Engine;
class SdlWindow;

class ImGuiOverlay final : public IWindowOverlay {
public:
    ImGuiOverlay(Engine& engine, SdlWindow& window);
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    bool HandleEvent(const void* sdlEvent) override;
    void Draw(int pixelWidth, int pixelHeight) override;

    // The labels and button texts of the last frame drawn, in order (what a reader of the screen sees).
    const std::vector<std::string>& Drawn() const { return _drawn; }

private:
    DevOverlay& _overlay;
    SdlWindow& _window;
    std::map<std::string, std::string> _buffers;
    std::vector<std::string> _drawn;
    float _scale = 1;
    std::set<long long> _fingers; // down now
};

} // namespace engine
