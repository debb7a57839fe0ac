/*
 * Turns a JSON array into checked, time-sorted actions and feeds them to the engine frame by
 * frame. Parse reads each element through a Reader, which throws a DataError at the first bad
 * field, then sorts the actions and limits overlapping swipes. InputScriptPlayer relies on those
 * checks: each Advance first moves the swipes under way, then runs the actions that have come due,
 * in order, from _next. A click that must wait keeps _next where it is, so the actions behind it
 * wait too.
 */
#include "engine/automation/InputScript.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/automation/ApplicationObserver.h"
#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Borrows the action and the file name, so it must not outlive either. Its getters return a
// checked value or throw.
struct Reader {
    const nlohmann::json& action;
    const std::string& file;
    int index;

    // Builds the path from index and field: action 3 with field "at" gives "/3/at", and an empty
    // field gives "/3".
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw DataError(file, fmt::format("/{}{}", index, field.empty() ? "" : "/" + field), problem);
    }
    const nlohmann::json& Get(const char* field) const {
        if (!action.contains(field)) Fail(field, "missing");
        return action[field];
    }
    double Number(const char* field) const {
        const auto& v = Get(field);
        if (!v.is_number()) Fail(field, "expected a number");
        return v.get<double>();
    }
    std::string Text(const char* field) const {
        const auto& v = Get(field);
        if (!v.is_string()) Fail(field, "expected a string");
        return v.get<std::string>();
    }
    // A screen position in pixels: beyond float's range the conversion is undefined, and a replay
    // could not write it back ("x": null).
    float Coordinate(const nlohmann::json& v, const std::string& field) const {
        const double value = v.get<double>();
        // Written as a negated <= so that NaN, which fails the comparison, is refused too.
        if (!(std::abs(value) <= InputScript::MaxCoordinate))
            Fail(field, fmt::format("{} is not a screen coordinate (at most {} pixels either way)", value,
                                    InputScript::MaxCoordinate));
        return static_cast<float>(value);
    }
    float Coordinate(const char* field) const {
        const auto& v = Get(field);
        if (!v.is_number()) Fail(field, "expected a number");
        return Coordinate(v, field);
    }
    Vector2 Point(const char* field) const {
        const auto& v = Get(field);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(field, "expected [x, y]");
        return {Coordinate(v[0], std::string(field) + "/0"), Coordinate(v[1], std::string(field) + "/1")};
    }
    std::string OneOf(const char* field, std::initializer_list<const char*> options) const {
        std::string value = Text(field);
        for (const char* o : options)
            if (value == o) return value;
        std::string list;
        for (const char* o : options) list += std::string(list.empty() ? "" : ", ") + o;
        Fail(field, fmt::format("'{}' is not one of {}", value, list));
    }
};

} // namespace

InputScript InputScript::Load(const std::filesystem::path& file) { return Parse(ReadJsonFile(file), file.string()); }

double InputScript::QuitsAt() const {
    // The actions are sorted by time, so the first match is the earliest. The -1 below can't be
    // mistaken for a time because Parse refuses a negative "at".
    for (const ScriptAction& a : _actions)
        if (a.kind == ScriptAction::Kind::Quit || (a.kind == ScriptAction::Kind::App && a.text == "quit")) return a.at;
    return -1;
}

InputScript InputScript::Parse(const nlohmann::json& json, const std::string& fileName) {
    InputScript script;
    script._file = fileName;
    if (!json.is_array()) throw DataError(fileName, "", "an input script is a JSON array of actions");
    for (std::size_t i = 0; i < json.size(); ++i) {
        Reader r{json[i], fileName, static_cast<int>(i)};
        if (!json[i].is_object()) r.Fail("", "an action is an object");
        ScriptAction a;
        // Kept because sorting moves the action away from its place in the file, which messages
        // must still name.
        a.index = static_cast<int>(i);
        a.at = r.Number("at");
        if (a.at < 0) r.Fail("at", "must not be negative");
        // OneOf lets just these seven words through, so the last else below can only be "quit"; a
        // word added here without its own branch would quit the run.
        std::string kind = r.OneOf("action", {"click", "pointer", "swipe", "key", "app", "command", "quit"});
        if (kind == "click") {
            a.kind = ScriptAction::Kind::Click;
            a.text = r.Text("target");
            if (json[i].contains("wait")) {
                a.wait = r.Number("wait");
                if (!(a.wait >= 0 && a.wait <= MaxWait))
                    r.Fail("wait", fmt::format("{} is not between 0 and {} seconds", a.wait, MaxWait));
            }
        } else if (kind == "pointer") {
            a.kind = ScriptAction::Kind::Pointer;
            a.text = r.OneOf("phase", {"down", "move", "up"});
            a.from = {r.Coordinate("x"), r.Coordinate("y")};
        } else if (kind == "swipe") {
            a.kind = ScriptAction::Kind::Swipe;
            a.from = r.Point("from");
            a.to = r.Point("to");
            a.duration = r.Number("duration");
            if (a.duration < 0) r.Fail("duration", "must not be negative");
        } else if (kind == "key") {
            a.kind = ScriptAction::Kind::Key;
            a.text = r.OneOf("key", {"back", "F5"});
        } else if (kind == "app") {
            a.kind = ScriptAction::Kind::App;
            a.text = r.OneOf("event", {"pause", "resume", "focus", "blur", "quit"});
        } else if (kind == "command") {
            a.kind = ScriptAction::Kind::Command;
            a.text = r.Text("line");
        } else {
            a.kind = ScriptAction::Kind::Quit;
        }
        script._actions.push_back(std::move(a));
    }
    // Stability matters: a pointer down and up with the same time must stay in file order.
    std::stable_sort(script._actions.begin(), script._actions.end(),
                     [](const ScriptAction& x, const ScriptAction& y) { return x.at < y.at; });
    // Every swipe under way moves the pointer once a frame (and a replay records each move): a pile of
    // overlapping swipes makes a frame do without limit what no hand can.
    std::vector<double> ends; // of the swipes under way, kept as a min-heap
    for (const ScriptAction& a : script._actions) {
        if (a.kind != ScriptAction::Kind::Swipe) continue;
        // Drops swipes that ended before this one starts. An end equal to the start still counts:
        // with ten swipes lasting from 0 to 1, an eleventh at 1.0 is refused and one at 1.1 is
        // accepted.
        while (!ends.empty() && ends.front() < a.at) {
            std::pop_heap(ends.begin(), ends.end(), std::greater<>());
            ends.pop_back();
        }
        if (ends.size() >= MaxSwipesAtOnce)
            Reader{json[static_cast<std::size_t>(a.index)], fileName, a.index}.Fail(
                "at", fmt::format("more than {} swipes at once", MaxSwipesAtOnce));
        ends.push_back(a.at + a.duration);
        std::push_heap(ends.begin(), ends.end(), std::greater<>());
    }
    return script;
}

InputScriptPlayer::InputScriptPlayer(Engine& engine, InputScript script, Handlers handlers)
    : _engine(engine), _script(std::move(script)), _handlers(std::move(handlers)) {}

void InputScriptPlayer::Advance(double now) {
    // Swipes in progress move once per frame and end at their duration.
    for (auto it = _swipes.begin(); it != _swipes.end();) {
        // A swipe from x 100 to x 300 started at 2.0 for 0.5 seconds has t = 0.5 at 2.25 and
        // stands at x 200. A zero duration skips the division and ends on the first Advance after
        // its start.
        double t = it->action.duration > 0 ? (now - it->start) / it->action.duration : 1.0;
        Input& input = _engine.GetInput();
        if (t >= 1.0) {
            // The last frame can land past the end, so the pointer is put exactly on the target
            // before it is released.
            input.QueuePointer(PointerPhase::Move, it->action.to);
            input.QueuePointer(PointerPhase::Up, it->action.to);
            it = _swipes.erase(it);
        } else {
            Vector2 p = it->action.from + (it->action.to - it->action.from) * static_cast<float>(t);
            input.QueuePointer(PointerPhase::Move, p);
            ++it;
        }
    }
    const auto& actions = _script.Actions();
    // The small tolerance keeps an action whose time differs from now by rounding alone from
    // slipping a frame.
    while (_next < actions.size() && actions[_next].at <= now + 1e-9) {
        // _next stays on the waiting click, so the following Advance tries it again. Swipes go on
        // meanwhile, as they were moved above.
        if (!Run(actions[_next], now)) return;
        ++_next;
    }
}

bool InputScriptPlayer::Run(const ScriptAction& a, double now) {
    Input& input = _engine.GetInput();
    switch (a.kind) {
    case ScriptAction::Kind::Click:
        if (!_handlers.click || !_handlers.click(a.text)) {
            // Patience counts from a.at, not from the first try: a click at 5 with wait 2 is
            // retried until 7, then logs the error and lets the script go on. Without a wait the
            // first miss is the error.
            if (now < a.at + a.wait - 1e-9) return false;
            Log::Error("{}: /{}/target: no visible, interactable target named '{}'", _script.FileName(), a.index,
                       a.text);
        }
        break;
    case ScriptAction::Kind::Pointer:
        input.QueuePointer(a.text == "down" ? PointerPhase::Down : a.text == "up" ? PointerPhase::Up : PointerPhase::Move,
                           a.from);
        break;
    case ScriptAction::Kind::Swipe:
        input.QueuePointer(PointerPhase::Down, a.from);
        // Starts from now rather than a.at, so a swipe begun late still takes its full duration.
        // Advance has already passed its swipe loop, so the first move comes on the next call.
        _swipes.push_back({a, now});
        break;
    case ScriptAction::Kind::Key:
        // A developer key is not game input: it goes where the window sends it.
        if (a.text == "back") input.QueueKey(Key::Back);
        else if (const auto* keys = _engine.FindModule<ApplicationObserver>()) keys->NotifyKey(a.text);
        break;
    case ScriptAction::Kind::App:
        if (a.text == "pause") _engine.RaiseApplicationPause(true);
        else if (a.text == "resume") _engine.RaiseApplicationPause(false);
        else if (a.text == "focus") _engine.RaiseApplicationFocus(true);
        else if (a.text == "blur") _engine.RaiseApplicationFocus(false);
        else _engine.RequestQuit();
        break;
    case ScriptAction::Kind::Command:
        if (_handlers.command) _handlers.command(a.text);
        else _engine.GetModule<DevConsole>().Run(a.text);
        break;
    case ScriptAction::Kind::Quit: _engine.RequestQuit(); break;
    }
    return true;
}

} // namespace engine
