/*
 * Listens through a Meta entity made in Init and destroyed with the component, and sends the
 * matching bindings in list order.
 */
#include "game/ui/signals/InvokeOnSignal.h"

#include "ecsgen/Entities.h"
#include "game/ui/signals/SignalWindow.h"

namespace Velmora {

void InvokeOnSignal::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnySignalListener(this);
    _listenerEntity = listener;
}

void InvokeOnSignal::OnAnySignal(MetaEntity*, const Signal* value) {
    if (!SignalIn(activateSignals, value)) return;
    for (const auto& binding : OnActivateSignal) binding.Send();
    // Reached only past the early return, so a match here means the signal is in both lists.
    if (SignalIn(deactivateSignals, value))
        for (const auto& binding : OnDeactivateSignal) binding.Send();
}

void InvokeOnSignal::OnDestroy() {
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
