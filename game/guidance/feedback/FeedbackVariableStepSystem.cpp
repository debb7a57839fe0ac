#include "game/guidance/feedback/FeedbackVariableStepSystem.h"

#include "game/guidance/feedback/AudioStateSystem.h"
#include "game/guidance/feedback/BounceFeedbackSystem.h"
#include "game/guidance/feedback/GoalFeedbackSystem.h"
#include "game/guidance/feedback/ImpactFeedbackSystem.h"
#include "game/guidance/feedback/PickupFeedbackSystem.h"
#include "game/guidance/feedback/ResultFeedbackSystem.h"
#include "game/guidance/feedback/ShotFeedbackSystem.h"

namespace Velmora {

FeedbackVariableStepSystem::FeedbackVariableStepSystem(Contexts& contexts) {
    Add<AudioStateSystem>(contexts);     // music by game state, paused with the game
    Add<PickupFeedbackSystem>(contexts); // balls picked up
    Add<ShotFeedbackSystem>(contexts);   // throws
    Add<BounceFeedbackSystem>(contexts); // rim and floor bounces
    Add<GoalFeedbackSystem>(contexts);   // goals and the countdown
    Add<ImpactFeedbackSystem>(contexts); // tackles, knockouts, bumpers, captures
    Add<ResultFeedbackSystem>(contexts); // the level's end
}

} // namespace Velmora
