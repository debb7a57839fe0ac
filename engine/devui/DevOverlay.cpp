/*
 * Draws the console and the added panels, and fills the console from a log sink that writes into a
 * deque owned here. The command field edits the input line in place, and Enter leads to Submit,
 * which hands the line to DevConsole. The arrow keys reach Recall, whose place in the history
 * Submit resets.
 */
#include "engine/devui/DevOverlay.h"

#include <algorithm>
#include <limits>

#include "engine/console/DevConsole.h"
#include "engine/log/Log.h"

namespace engine {

// Keeps the log's lines for the console window.
class DevOverlay::Sink final : public ILogSink {
public:
    explicit Sink(std::deque<std::string>& lines) : _lines(lines) {}
    void Write(LogLevel level, std::string_view message) override {
        _lines.push_back(level == LogLevel::Log ? std::string(message) : std::string(LogLevelName(level)) + ": " + std::string(message));
        // With 200 lines held, the next one pushes out the oldest.
        if (_lines.size() > LogLength) _lines.pop_front();
    }

private:
    std::deque<std::string>& _lines;
};

DevOverlay::DevOverlay(Engine& engine) : _engine(engine), _sink(std::make_shared<Sink>(_lines)) {
    if (engine.Config().developerMode) Log::AddSink(_sink);
}

// The sink refers to _lines, which ends with this object, so the log has to let go of it here.
DevOverlay::~DevOverlay() { Log::RemoveSink(_sink); }

void DevOverlay::SetOpen(bool open) { _open = open && _engine.Config().developerMode; }

bool DevOverlay::WantsInput() const {
    return _open || std::any_of(_panels.begin(), _panels.end(), [](const Panel& p) { return p.visible(); });
}

int DevOverlay::AddPanel(std::string title, std::function<bool()> visible, std::function<void(IDevUi&)> draw) {
    _panels.push_back({_nextPanel, std::move(title), std::move(visible), std::move(draw)});
    return _nextPanel++;
}

void DevOverlay::RemovePanel(int id) {
    std::erase_if(_panels, [id](const Panel& p) { return p.id == id; });
}

void DevOverlay::Draw(IDevUi& ui) {
    if (_open) DrawConsole(ui);
    // Copied: a panel may remove itself while it draws (its "Close").
    std::vector<Panel> panels = _panels;
    // The copy also means that a panel removed by an earlier one is still asked and drawn this
    // frame.
    for (const Panel& panel : panels) {
        if (!panel.visible()) continue;
        if (ui.BeginWindow(panel.title)) panel.draw(ui);
        ui.EndWindow();
    }
}

void DevOverlay::DrawConsole(IDevUi& ui) {
    DevConsole& console = _engine.GetModule<DevConsole>();
    if (ui.BeginWindow("Console")) {
        float newest = std::numeric_limits<float>::max(); // scrolled to the newest line
        ui.BeginScroll("log", newest);
        for (const std::string& line : _lines) ui.Label(line);
        ui.EndScroll();
        IDevUi::CommandHooks hooks;
        hooks.complete = [&console](const std::string& line) { return console.Complete(line); };
        hooks.history = [this](int step) { return Recall(step); };
        if (ui.CommandField("command", _input, hooks)) Submit();
    }
    ui.EndWindow();
}

void DevOverlay::Submit() {
    // Emptied before the command runs, so a command that writes the input line keeps its text.
    std::string line = std::move(_input);
    _input.clear();
    _recalled = 0;
    _engine.GetModule<DevConsole>().Run(line);
}

std::string DevOverlay::Recall(int step) {
    const auto& history = _engine.GetModule<DevConsole>().History();
    // The field takes whatever is returned, so an empty string here would wipe the typed text.
    if (history.empty()) return _input;
    if (step < 0 && _recalled < history.size()) ++_recalled;
    else if (step > 0 && _recalled > 0) --_recalled;
    // With history a, b, c the up arrow gives c, b, a and then stays at a; down from c gives an
    // empty line.
    return _recalled == 0 ? std::string() : history[history.size() - _recalled];
}

} // namespace engine
