/*
 * Runs a countdown as a routine that rewrites a text until the target time, then calls back.
 * SetTime stores the target and restarts the routine, Count does the waiting, and Format turns the
 * remaining seconds into text. A nonzero _routine marks a running countdown.
 */
#include "game/ui/shop/CountdownLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "game/meta/skins/ILocalClock.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

std::string CountdownLabel::Format(double seconds, std::string_view format) {
    const auto total = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Hours wrap at 24, so a format
    // without d drops the day.
    const std::int64_t parts[] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            if (i + 1 < format.size()) out += format[++i];
            continue;
        }
        if (c == '\'') {
            const std::size_t end = format.find('\'', i + 1);
            // An unclosed quote runs to the end of the format.
            const std::size_t stop = end == std::string_view::npos ? format.size() : end;
            out += format.substr(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        const std::size_t part = c == 'd' ? 0 : c == 'h' ? 1 : c == 'm' ? 2 : c == 's' ? 3 : 4;
        if (part == 4) {
            out += c;
            continue;
        }
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (doubled) ++i;
        out += doubled ? fmt::format("{:02}", parts[part]) : fmt::format("{}", parts[part]);
    }
    return out;
}

void CountdownLabel::TakeParts() {
    if (_partsTaken) return;
    _label = GetSceneObject().GetComponent<engine::Text>();
    _parentWindow = Window::Find(GetSceneObject());
    _partsTaken = true;
}

void CountdownLabel::SetTime(DateTime dateTime, std::function<void()> doneCallback) {
    TakeParts();
    _time = dateTime;
    _callback = std::move(doneCallback);
    // Stops the earlier countdown so that two never write the label.
    if (_routine != 0) StopRoutine(_routine);
    _routine = StartRoutine(Count());
}

engine::Task<> CountdownLabel::Count() {
    for (;;) {
        // Leaves without running the callback, which stays stored until the next SetTime replaces
        // it.
        if (_parentWindow && !_parentWindow->IsActive()) break;
        // Without a clock, now equals the target, so the countdown finishes at once.
        const DateTime now = _clock ? _clock->Now() : _time;
        if (!(_time > now)) {
            // Cleared before the callback, so that a SetTime inside it does not stop this routine
            // and its new id is not overwritten.
            _routine = 0;
            // Once: the callback may set a new time (and so start another countdown).
            std::function<void()> done = std::move(_callback);
            _callback = nullptr;
            if (done) done();
            co_return;
        }
        if (_label) _label->SetText(Format(_time.ToUnixSeconds() - now.ToUnixSeconds(), format));
        co_await engine::WaitForSecondsRealtime(0.25);
    }
    _routine = 0;
}

} // namespace Velmora
