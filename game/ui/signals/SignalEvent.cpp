/*
 * Turns the message "Signal" into one emission per non-null list entry, duplicates included; other
 * messages are ignored.
 */
#include "game/ui/signals/SignalEvent.h"

namespace Velmora {

void SignalEvent::Signal() {
    // Emit needs the Velmora:: prefix, since inside this class the plain name Signal means the
    // method.
    for (const auto& signal : signals)
        if (signal) Velmora::Signal::Emit(*_contexts, *signal);
}

void SignalEvent::OnMessage(std::string_view method) {
    if (method == "Signal") Signal();
}

} // namespace Velmora
