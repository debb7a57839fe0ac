#include "game/guidance/haptics/HapticFeedbackVariableStepSystem.h"

#include "game/guidance/haptics/HapticFeedbackOnStageEndSystem.h"
#include "game/guidance/haptics/InitHapticFeedbackSystem.h"

namespace Velmora {

HapticFeedbackVariableStepSystem::HapticFeedbackVariableStepSystem(Contexts& contexts) {
    Add<HapticFeedbackOnStageEndSystem>(contexts); // Success / Failure when the level is decided
    Add<InitHapticFeedbackSystem>(contexts);       // the stored switch into HapticDisabled
}

} // namespace Velmora
