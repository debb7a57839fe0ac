/*
 * Copies the stored haptics switch into the Meta flag; with nothing stored it falls back to false,
 * haptics on.
 */
#include "game/guidance/haptics/InitHapticFeedbackSystem.h"

#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

void InitHapticFeedbackSystem::Initialize() {
    if (_storageService) _contexts.meta.isHapticDisabled(_storageService->GetBool(SaveKeys::hapticFeedback, false));
}

} // namespace Velmora
