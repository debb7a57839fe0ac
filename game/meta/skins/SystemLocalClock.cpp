/*
 * Takes the system clock's time and shifts it by the zone's current UTC offset, so the DateTime's
 * ticks count local wall-clock time.
 */
#include "game/meta/skins/ILocalClock.h"

#include <chrono>
#include <ctime>

namespace Velmora {

DateTime SystemLocalClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // At UTC+2 tm_gmtoff is 7200, so 12:00 UTC becomes 14:00; fractions of a second are kept.
    const double seconds = duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
    return DateTime::FromUnixSeconds(seconds);
}

} // namespace Velmora
