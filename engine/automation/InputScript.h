#pragma once
// A scripted input run: a JSON array of timed actions, each with "at" (seconds of unscaled time since
// start) and an "action":
//   {"action":"click","target":NAME}                        a visible, interactable target named NAME
//       optional "wait":S: while NAME is not there yet, the script waits up to S seconds (and the
//       actions after it with it); the window runs on the real clock, where a screen can come late
//   {"action":"pointer","phase":"down"|"move"|"up","x":X,"y":Y}
//   {"action":"swipe","from":[X,Y],"to":[X,Y],"duration":S}  down, moves every frame, up
//   {"action":"key","key":"back"}
//   {"action":"app","event":"pause"|"resume"|"focus"|"blur"|"quit"}
//   {"action":"command","line":TEXT}                        a developer-console line (DevConsole::Run)
//   {"action":"quit"}
// Pixel positions have their origin at the bottom-left of the screen.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace engine {

class Engine;

struct ScriptAction {
    enum class Kind { Click, Pointer, Swipe, Key, App, Command, Quit };
    double at = 0;
    Kind kind = Kind::Quit;
    std::string text;   // click target, key name, app event, command line, pointer phase
    Vector2 from{0}, to{0};
    double duration = 0;
    double wait = 0;    // a click's patience for its target
    int index = 0;      // position in the file, for messages
};

class InputScript {
public:
    // Pointer and swipe positions are pixels within this of the origin (a finite float, written back
    // by a replay as a number).
    static constexpr double MaxCoordinate = 1e6;
    // Swipes under way at one moment: ten fingers. More is refused at load, so a script cannot make a
    // frame do without limit.
    static constexpr std::size_t MaxSwipesAtOnce = 10;
    // A click waits for its target at most this long.
    static constexpr double MaxWait = 60;

    // Reads and checks a script; a malformed file or action is a DataError naming the file, the
    // action's index and the field.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(const nlohmann::json& json, const std::string& fileName);

    const std::vector<ScriptAction>& Actions() const { return _actions; }
    // The moment of the first action that quits the game (a "quit", or an "app" "quit" event); negative
    // when none does. A console command that quits is not known before it runs.
    double QuitsAt() const;
    const std::string& FileName() const { return _file; }

private:
    std::vector<ScriptAction> _actions; // sorted by time, stable
    std::string _file;
};

// Plays a script into an engine: call Advance(now) before every frame with the unscaled time the
// frame starts at. Clicks go through the handler the game installs; a command goes to its handler
// when one is given, otherwise to the engine's developer console.
class InputScriptPlayer {
public:
    struct Handlers {
        // Returns false when no such target exists (the player logs the error).
        std::function<bool(const std::string& target)> click;
        std::function<void(const std::string& line)> command;
    };

    InputScriptPlayer(Engine& engine, InputScript script, Handlers handlers);
    void Advance(double now);
    bool Finished() const { return _next >= _script.Actions().size() && _swipes.empty(); }

private:
    struct RunningSwipe {
        ScriptAction action;
        double start;
    };
    // False when a click's target is not there yet and it may still wait for it.
    bool Run(const ScriptAction& action, double now);

    Engine& _engine;
    InputScript _script;
    Handlers _handlers;
    std::size_t _next = 0;
    std::vector<RunningSwipe> _swipes;
};

} // namespace engine
