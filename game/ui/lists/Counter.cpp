/*
 * Counts down to a moment and writes the time left into a label. On starts a one-shot timer that
 * Tick renews; each tick goes through UpdateField to UpdateCouter, which works out the remainder
 * and ends the count, and BuildString turns the remainder into text. Off stops the timer and
 * blanks the label.
 */
#include "game/ui/lists/Counter.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

std::string FormatPart(const std::string& format, long long value) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += std::to_string(value);
            i += 2;
        } else if (format[i] == '{' && format.compare(i, 3, "{0:") == 0) {
            std::size_t close = format.find('}', i);
            // An unclosed placeholder ends the text with what was built so far.
            if (close == std::string::npos) break;
            // "{0:00}": as many digits as zeros, padded.
            std::size_t width = close - (i + 3);
            // For "{0:00}" at i = 0 the brace closes at 5, so the width is 5 - 3 = 2 and the value
            // 7 gives "07".
            out += fmt::format("{:0{}}", value, width);
            i = close;
        } else {
            out += format[i];
        }
    }
    return out;
}

DateTime Counter::LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset is added to the seconds, so at two hours east of UTC 7200 is added.
    // TimePoint must be local time too when this clock is used.
    return DateTime::FromUnixSeconds(static_cast<double>(now + local.tm_gmtoff));
}

void Counter::Init() {
    // The lookup happens once, and an authored label wins over the object's own Text.
    if (!_labelTaken) {
        _labelTaken = true;
        if (!_counterLabel) _counterLabel = GetSceneObject().GetComponent<engine::Text>();
    }
    HideCounterLabel();
}

void Counter::Start() { Init(); }

void Counter::Set(const DateTime& moment, bool turnOn) {
    Init();
    TimePoint = moment;
    UpdateField(true);
    if (turnOn) On(nullptr);
}

void Counter::On(std::function<void()> onFinished) {
    finished = std::move(onFinished);
    IsRunning = true;
    // Dropping the pending timer first keeps a second On from leaving two tick chains running.
    _repeat.Abort();
    _repeat = Timer::InvokeDelayed(_updateRate, [this] { Tick(); });
}

void Counter::Tick() {
    if (!IsRunning) return;
    // The next tick is booked before the update, so that an Off inside UpdateField cancels it. In
    // the other order a finished counter would book another tick.
    _repeat = Timer::InvokeDelayed(_updateRate, [this] { Tick(); });
    UpdateField();
}

void Counter::Off() {
    IsRunning = false;
    _repeat.Abort();
    HideCounterLabel();
}

void Counter::OverrideAffixes(const std::string* prefix, const std::string* suffix) {
    if (prefix) _prefix = *prefix;
    if (suffix) _suffix = *suffix;
}

std::chrono::milliseconds Counter::UpdateCouter() {
    DateTime now = clock ? clock() : LocalNow();
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
    auto remaining = std::chrono::milliseconds((TimePoint.ticks - now.ticks) / 10'000);
    // The count ends once less than one whole second is left: 999 ms gives 0 whole seconds and
    // stops it.
    if (remaining.count() < 1000 && (TimePoint.ticks - now.ticks) / DateTime::TicksPerSecond <= 0) {
        // The counter is stopped before the callback, which therefore sees IsRunning as false.
        Off();
        if (finished) finished();
        return std::chrono::milliseconds(0);
    }
    return remaining;
}

void Counter::UpdateField(bool force) {
    auto remaining = UpdateCouter();
    // The remainder is worked out before this check, so a counter on an inactive object still
    // finishes on time.
    if (!force && !GetSceneObject().ActiveInHierarchy()) return;
    if (_counterLabel) _counterLabel->SetText(Affix(_prefix) + " " + BuildString(remaining) + Affix(_suffix));
}

std::string Counter::BuildString(std::chrono::milliseconds remaining) const {
    long long total = remaining.count();
    // 90,000,000 ms gives {1, 1, 0, 0}, written "1d1h" with two parts.
    const long long parts[] = {total / 86'400'000, total / 3'600'000 % 24, total / 60'000 % 60, total / 1000 % 60};
    const std::string* formats[] = {&_daysFormat, &_hoursFormat, &_minutesFormat, &_secondsFormat};
    std::string text;
    int written = 0;
    for (int i = 0; i < 4 && written < _significantDigits; ++i) {
        // Only leading zeros are skipped; one hour and five seconds gives "1h0m".
        if (written == 0 && parts[i] <= 0) continue;
        text += FormatPart(*formats[i], parts[i]);
        ++written;
    }
    // Reached when the parts run out early: 9 seconds fill one part of two, and the milliseconds
    // format is added, which by default is empty.
    if (written < _significantDigits) text += FormatPart(_millisecondsFormat, total % 1000);
    return text;
}

void Counter::HideCounterLabel() {
    if (_counterLabel) _counterLabel->SetText("");
}

std::string Counter::Affix(const std::string& value) const {
    if (value.empty()) return value;
    return _useLocalization && _service ? _service->GetLocalizedText(value) : value;
}

} // namespace Velmora
