#pragma once
// A countdown in hours and minutes ("HH:MM"), rounded up to the next whole minute: SetTime(s) shows
// s / 60 + 1 minutes, takes one off after the odd s mod 60 seconds and then every minute, on real
// time (it runs while the game is paused). Disabling the object stops the count.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/common/timers/Timer.h"
#include "game/shared/storage/DateTime.h"

namespace Velmora {

class StopwatchIndicator final : public engine::Behaviour {
public:
    // Authored.
    engine::Text* _timerText = nullptr;

    // "0" before the hours when they are one digit (below 600 minutes), "0" before the minutes when
    // they are one digit: 125 is "02:05", 601 is "10:01".
    static std::string Format(int minutes);

    // The whole seconds from `now` to `target`.
    void SetTime(const DateTime& target, const DateTime& now);
    void SetTime(int seconds);
    void SetActive(bool active);
    int Minutes() const { return _minutes; }

protected:
    void OnDisable() override;

private:
    void Show();
    void UpdateTimerText();

    Timer::Task _timerTask;
    int _minutes = 0;
};

} // namespace Velmora
