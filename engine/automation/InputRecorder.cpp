/*
 * Collects a run's input as JSON actions stamped with frame times. Clicks and command lines are
 * appended to _actions at once under the current frame's time, while pointer events and the back
 * key are read from the engine's Input only when the next BeginFrame arrives or Script() is
 * called. Notifications come through the listener set in the constructor and wait in _pending when
 * no frame start is open. Save writes the result of Script() to disk.
 */
#include "engine/automation/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/automation/ApplicationObserver.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const char* PhaseName(PointerPhase phase) {
    switch (phase) {
    case PointerPhase::Down: return "down";
    case PointerPhase::Move: return "move";
    case PointerPhase::Up: return "up";
    }
    return "move";
}

} // namespace

InputRecorder::InputRecorder(Engine& engine) : _engine(engine) {
    // The lambda captures this, so the destructor has to clear the listener, and the recorder must
    // not outlive the engine.
    engine.GetModule<ApplicationObserver>().SetListener([this](std::string_view event) {
        nlohmann::json action = {{"action", "app"}, {"event", std::string(event)}};
        if (_inFrameStart) Add(_frameTime, std::move(action));
        else _pending.push_back(std::move(action));
    });
}

InputRecorder::~InputRecorder() { _engine.GetModule<ApplicationObserver>().SetListener({}); }

void InputRecorder::Add(double at, nlohmann::json action) {
    action["at"] = at;
    _actions.push_back(std::move(action));
}

void InputRecorder::TakeFrameInput(nlohmann::json& into, double at) const {
    const Input& input = _engine.GetInput();
    for (const Input::PointerEvent& e : input.FrameEvents())
        into.push_back({{"at", at}, {"action", "pointer"}, {"phase", PhaseName(e.phase)}, {"x", e.position.x},
                        {"y", e.position.y}});
    if (input.KeyWentDown(Key::Back)) into.push_back({{"at", at}, {"action", "key"}, {"key", "back"}});
}

void InputRecorder::BeginFrame(double now) {
    // Runs before _frameTime moves on, so input keeps the time of the frame that took it in: with
    // frames at 1.00 and 1.02, a press in the first is stored at 1.00 during BeginFrame(1.02). The
    // first call has no earlier frame to take.
    if (_started) TakeFrameInput(_actions, _frameTime);
    _started = true;
    _frameTime = now;
    _inFrameStart = true;
    for (auto& action : _pending) Add(now, std::move(action));
    _pending = nlohmann::json::array();
}

void InputRecorder::Click(const std::string& target) { Add(_frameTime, {{"action", "click"}, {"target", target}}); }

void InputRecorder::Command(const std::string& line) { Add(_frameTime, {{"action", "command"}, {"line", line}}); }

nlohmann::json InputRecorder::Script() const {
    nlohmann::json script = _actions;
    // Goes into the copy only; adding it to _actions would record this frame twice once BeginFrame
    // takes it.
    if (_started) TakeFrameInput(script, _frameTime);
    script.push_back({{"at", _frameTime}, {"action", "quit"}});
    return script;
}

bool InputRecorder::Save(const std::filesystem::path& file) const {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        // One action a line: long replays stay readable and diffable.
        out << "[\n";
        const nlohmann::json script = Script();
        for (std::size_t i = 0; i < script.size(); ++i) out << "  " << script[i].dump() << (i + 1 < script.size() ? ",\n" : "\n");
        out << "]\n";
        // Closing flushes the buffer, so the check below also sees a failed last write.
        out.close();
        if (!out) {
            // The reason is taken before the clean-up can change errno.
            const std::string reason = errno ? std::strerror(errno) : "the write failed";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Log::Error("Replay {}: could not be written ({})", file.string(), reason);
            return false;
        }
    }
    std::error_code error;
    // An existing file is replaced only now, when the new one is complete.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Log::Error("Replay {}: could not be written ({})", file.string(), error.message());
        return false;
    }
    return true;
}

} // namespace engine
