#pragma once
// A countdown label to a moment (TimePoint): prefix, a space, the remaining time, suffix. The time is
// written in up to `_significantDigits` parts, largest first, each with its own format and no
// separators; a part is written once a larger one was or when it is above zero (1d5h, 3m07s, 09s).
// While running it refreshes every `_updateRate` seconds; at the moment it stops, empties the label
// to the affixes and calls `finished` once. Affixes are localization codes when `_useLocalization`.

#include <chrono>
#include <functional>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/common/timers/Timer.h"
#include "game/shared/storage/DateTime.h"

namespace Velmora {

class LocalizationService;

class Counter final : public engine::Behaviour, public engine::di::Injectable<Counter> {
public:
    // Authored.
    std::string _daysFormat = "{0}d";
    std::string _hoursFormat = "{0}h";
    std::string _minutesFormat = "{0}m";
    std::string _secondsFormat = "{0:00}s";
    std::string _millisecondsFormat;
    float _updateRate = 1;
    int _significantDigits = 2;
    std::string _prefix;
    std::string _suffix;
    bool _useLocalization = true;
    engine::Text* _counterLabel = nullptr;

    DateTime TimePoint;
    bool IsRunning = false;
    std::function<void()> finished;
    // The local clock; tests set their own.
    std::function<DateTime()> clock;

    void Init(LocalizationService& service) { _service = &service; }

    void Init();
    void Set(const DateTime& moment, bool turnOn);
    void On(std::function<void()> onFinished);
    void Off();
    void OverrideAffixes(const std::string* prefix, const std::string* suffix);
    void UpdateField(bool force = false);
    // The time left, or zero (stopping the counter and calling `finished`) once the moment is reached.
    std::chrono::milliseconds UpdateCouter();
    std::string BuildString(std::chrono::milliseconds remaining) const;
    void HideCounterLabel();

    // The device's local time now.
    static DateTime LocalNow();

protected:
    void Start() override;
    void OnDestroy() override { Off(); }

private:
    std::string Affix(const std::string& value) const;
    void Tick();

    LocalizationService* _service = nullptr;
    Timer::Task _repeat;
    bool _labelTaken = false;
};

// "{0}d", "{0:00}s" ...: the format with the value in place of {0} ({0:00} pads to two digits).
std::string FormatPart(const std::string& format, long long value);

} // namespace Velmora
