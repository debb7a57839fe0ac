/*
 * Reads the off switch and returns either way, without recording a pulse.
 */
#include "game/guidance/haptics/DummyHapticFeedbackService.h"

#include "ecsgen/Contexts.h"

namespace Velmora {

void DummyHapticFeedbackService::Haptic(HapticFeedbcakType) {
    if (_contexts.meta.isHapticDisabled()) return;
}

} // namespace Velmora
