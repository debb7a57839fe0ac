/*
 * Passes on the signal's address, which is what SignalIn later compares.
 */
#include "game/ui/signals/Signal.h"

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void Signal::Emit(Contexts& contexts, const Signal& signal) { contexts.meta.CreateEntity()->AddSignal(&signal); }

} // namespace Velmora
