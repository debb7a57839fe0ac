#include "game/boot/VariableStepSystems.h"

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/EventSystems.h"
#include "game/gameplay/input/InputSystems.h"
#include "game/guidance/feedback/FeedbackVariableStepSystem.h"
#include "game/guidance/haptics/HapticFeedbackVariableStepSystem.h"
#include "game/ui/hud/CollectFeedbackSystem.h"
#include "game/guidance/tutorial/TutorialSystem.h"
#include "game/flow/analytics/AnalyticsSystem.h"

namespace Velmora {

// Rows in tick order.
VariableStepSystems::VariableStepSystems(Contexts& contexts) {
    Add<InputSystems>(contexts);          // 1 touch polling
    Add<GameEventSystems>(contexts);      // 2 listener systems of the Game context
    Add<MetaEventSystems>(contexts);      // 3 listener systems of the Meta context
    Add<AnalyticsSystem>(contexts);       // 4 level start / finish reports
    Add<TutorialSystem>(contexts);        // 5 first-time hints
    Add<MetaCleanupSystems>(contexts);    // 6 destroys this frame's Signal entities
    Add<HapticFeedbackVariableStepSystem>(contexts); // 7 level-end pulse, stored haptics switch
    Add<FeedbackVariableStepSystem>(contexts); // 8 sounds, effects, shakes and pulses of the round's facts
    Add<CollectFeedbackSystem>(contexts); // 9 the sound and pulse of a coin, key or gem taken
    Add<FactCleanupSystems>(contexts);    // 10 destroys this frame's facts (Fact entities)
}

} // namespace Velmora
