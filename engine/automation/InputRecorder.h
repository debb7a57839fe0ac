#pragma once
// Records the input a run actually applied as an input script (the --input format), so playing it
// back headless on the same seed and data folder repeats the run: every pointer event and back key
// the frames took in (from the window, a script or the bot), clicks and console lines run by a
// script, and the application's pause and focus notifications, each at the unscaled time of the
// frame it reached. The script ends with a quit at the last frame, so the playback stops where the
// run stopped.
//
// The session calls BeginFrame(now) first thing before every frame, and Finish() after the last.
// Notifications that arrive outside the session's frame start (the window's, polled between frames)
// belong to the next frame.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class InputRecorder {
public:
    explicit InputRecorder(Engine& engine);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Takes what the previous frame applied, then opens the frame starting at `now`.
    void BeginFrame(double now);
    // The session's own part of the frame start is over (the script and the bot have run).
    void EndFrameStart() { _inFrameStart = false; }
    void Click(const std::string& target);
    void Command(const std::string& line);

    // The script so far, ending with the last frame's input and a quit at its time.
    nlohmann::json Script() const;
    // Writes Script() to `file` (through a temporary file, so a failure leaves no half script);
    // false with the reason logged as an error on failure.
    bool Save(const std::filesystem::path& file) const;

private:
    void Add(double at, nlohmann::json action);
    void TakeFrameInput(nlohmann::json& into, double at) const;

    Engine& _engine;
    nlohmann::json _actions = nlohmann::json::array();
    nlohmann::json _pending = nlohmann::json::array(); // notifications for the next frame
    double _frameTime = 0;
    bool _started = false;
    bool _inFrameStart = false;
};

} // namespace engine
