#include "game/boot/VariableStepSystems.h"

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/EventSystems.h"

namespace Velmora {

// Rows in tick order. Rows whose systems do not exist yet are listed so the order stays visible.
VariableStepSystems::VariableStepSystems(Contexts& contexts) {
    //  1 InputSystems                       touch polling               (not in the game yet)
    Add<GameEventSystems>(contexts);      // 2 listener systems of the Game context
    Add<MetaEventSystems>(contexts);      // 3 listener systems of the Meta context
    //  4 AnalyticsSystem                    level start / finish        (not in the game yet)
    //  5 TutorialSystem                                                 (not in the game yet)
    Add<MetaCleanupSystems>(contexts);    // 6 destroys this frame's Signal entities
    //  7 HapticFeedbackVariableStepSystem                               (not in the game yet)
}

} // namespace Velmora
