#pragma once
// A text counting down to a local date, refreshed every 0.25 s of real time while its window is open
// (it stops when the window is closed; the next SetTime starts it again). `format` is a time-span
// format: d, dd, h, hh, m, mm, s, ss are the days, hours, minutes and seconds (the doubled forms with
// two digits); a backslash shows the next character as it is, and text in single quotes is shown as
// it is. When the date is reached the callback runs once.

#include <functional>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/shared/storage/DateTime.h"
#include "game/meta/skins/ILocalClock.h"

namespace engine {
class Text;
}

namespace Velmora {

class Window;

class CountdownLabel final : public engine::Behaviour, public engine::di::Injectable<CountdownLabel> {
public:
    // Authored.
    std::string format = "hh\\:mm\\:ss";

    void Init(ILocalClock& clock) { _clock = &clock; }

    void SetTime(DateTime dateTime, std::function<void()> doneCallback);
    bool IsCounting() const { return _routine != 0; }

    // `seconds` (from 0 on; fractions dropped) in `format`.
    static std::string Format(double seconds, std::string_view format);

private:
    void TakeParts();
    engine::Task<> Count();

    ILocalClock* _clock = nullptr;
    DateTime _time{};
    std::function<void()> _callback;
    engine::Text* _label = nullptr;
    Window* _parentWindow = nullptr;
    bool _partsTaken = false;
    RoutineId _routine = 0;
};

} // namespace Velmora
