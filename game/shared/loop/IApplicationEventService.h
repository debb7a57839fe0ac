#pragma once
// Application quit and pause as game events (subscribers: the automatic save).

#include "game/common/events/BetterEvent.h"

namespace Velmora {

class IApplicationEventService {
public:
    virtual ~IApplicationEventService() = default;
    virtual BetterEvent<>& ApplicationQuit() = 0;
    // true when the application goes to the background.
    virtual BetterEvent<bool>& ApplicationPause() = 0;
};

} // namespace Velmora
