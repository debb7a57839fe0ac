/*
 * Counts minutes down on a label through a chain of one-shot timers. SetTime shows the starting
 * value and schedules the first step after the odd seconds; UpdateTimerText then takes a minute
 * off and schedules itself again. At most one task is meant to be pending, held in _timerTask.
 */
#include "game/ui/widgets/StopwatchIndicator.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Velmora {

std::string StopwatchIndicator::Format(int minutes) {
    std::string text = minutes < 600 ? "0" : "";
    text += std::to_string(minutes / 60);
    text += ':';
    if (minutes % 60 <= 9) text += '0';
    text += std::to_string(minutes % 60);
    return text;
}

void StopwatchIndicator::SetTime(const DateTime& target, const DateTime& now) {
    SetTime(static_cast<int>((target.ticks - now.ticks) / DateTime::TicksPerSecond));
}

void StopwatchIndicator::SetTime(int seconds) {
    _minutes = seconds / 60 + 1;
    Show();
    // Without this, a second SetTime would leave the earlier chain running and minutes would drop
    // twice as often.
    _timerTask.Abort();
    // For 125 seconds the label starts at "00:03", turns to "00:02" after 5 seconds and to "00:01"
    // a minute later.
    _timerTask = Timer::InvokeDelayed(static_cast<float>(seconds % 60), [this] { UpdateTimerText(); }, true);
}

void StopwatchIndicator::UpdateTimerText() {
    _minutes -= 1;
    Show();
    _timerTask = Timer::InvokeDelayed(60.0f, [this] { UpdateTimerText(); }, true);
}

void StopwatchIndicator::Show() {
    if (_timerText) _timerText->SetText(Format(_minutes));
}

void StopwatchIndicator::SetActive(bool active) { GetSceneObject().SetActive(active); }

// Enabling the object again does not resume the count; that takes a new SetTime.
void StopwatchIndicator::OnDisable() { _timerTask.Abort(); }

} // namespace Velmora
