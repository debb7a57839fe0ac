#pragma once
// A calendar date and time as stored by the game: a tick count in 100-nanosecond units since
// midnight of 1 January of year 1, with no time zone. Tick 0 is the "absent" date.

#include <compare>
#include <cstdint>

namespace Velmora {

struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01 (719162 days).
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    // From seconds since the Unix epoch (UTC taken as is; no zone conversion).
    static constexpr DateTime FromUnixSeconds(double seconds) {
        return DateTime{UnixEpochTicks + static_cast<std::int64_t>(seconds * TicksPerSecond)};
    }
    constexpr double ToUnixSeconds() const {
        return static_cast<double>(ticks - UnixEpochTicks) / TicksPerSecond;
    }
    // Plus a (possibly negative) number of seconds.
    constexpr DateTime AddSeconds(double seconds) const {
        return DateTime{ticks + static_cast<std::int64_t>(seconds * TicksPerSecond)};
    }

    constexpr auto operator<=>(const DateTime&) const = default;
};

} // namespace Velmora
