#pragma once
// The developer overlay's model, drawn through IDevUi by the window's overlay (Dear ImGui, in its own
// library): the console (a command line with completion and history over the log lines) while the
// overlay is open, and the panels tools add (the configuration editor) while they are visible.
// Opened and closed by the backquote key or a three-finger tap, in developer mode only. While it
// wants input the window gives it the pointer and keys and the game gets none.
// An engine module: engine.GetModule<DevOverlay>(). Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/devui/IDevUi.h"

namespace engine {

class DevConsole;
class ILogSink;

class DevOverlay final : public EngineModule {
public:
    static constexpr std::size_t LogLength = 200;

    explicit DevOverlay(Engine& engine);
    ~DevOverlay() override;

    // Opens only in developer mode.
    void SetOpen(bool open);
    void Toggle() { SetOpen(!_open); }
    bool IsOpen() const { return _open; }
    // Open, or a panel is visible.
    bool WantsInput() const;

    // `visible` is asked every frame; `draw` draws the panel's contents inside its window.
    int AddPanel(std::string title, std::function<bool()> visible, std::function<void(IDevUi&)> draw);
    void RemovePanel(int id);

    // One frame: the console window while open, then every visible panel.
    void Draw(IDevUi& ui);

    // The console's command line and what the log said since the overlay exists (newest last).
    std::string& InputLine() { return _input; }
    const std::deque<std::string>& LogLines() const { return _lines; }
    // Runs the command line and clears it.
    void Submit();

private:
    struct Panel {
        int id;
        std::string title;
        std::function<bool()> visible;
        std::function<void(IDevUi&)> draw;
    };
    class Sink;
    std::string Recall(int step);
    void DrawConsole(IDevUi& ui);

    Engine& _engine;
    bool _open = false;
    std::vector<Panel> _panels;
    int _nextPanel = 1;
    std::string _input;
    std::deque<std::string> _lines;
    std::shared_ptr<Sink> _sink;
    std::size_t _recalled = 0; // history lines back from the newest, while browsing it
};

} // namespace engine
