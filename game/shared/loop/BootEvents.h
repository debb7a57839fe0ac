#pragma once
// The boot sequence's one announcement, for features that wait for a booted game without knowing
// the composition root that boots it.

#include "game/common/events/BetterEvent.h"

namespace Velmora {

class BootEvents final {
public:
    // Raised once by the boot sequence when booting has finished; starts with one handler that does
    // nothing. Static: a listener removes itself before it goes away.
    static BetterEvent<>& BootDone();
};

} // namespace Velmora
