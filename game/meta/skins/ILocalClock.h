#pragma once
// The device's local date and time, as the skin shop's video-draw wait is stored. Tests set their own.

#include "game/shared/storage/DateTime.h"

namespace Velmora {

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual DateTime Now() const = 0;
};

// The system clock in local time (the zone's offset at this moment added to UTC).
class SystemLocalClock final : public ILocalClock {
public:
    DateTime Now() const override;
};

} // namespace Velmora
