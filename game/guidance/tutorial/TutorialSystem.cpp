/*
 * Assembles the tutorial feature from one system per job. Setup and step reset are added first,
 * followed by a start and an end system for each of the four steps, the start directly ahead of
 * its end. The systems receive only the contexts here; other dependencies, such as the tutorial
 * service, reach them through their own Init.
 */
#include "game/guidance/tutorial/TutorialSystem.h"

#include "game/guidance/tutorial/EndBallCaptureTutorialSystem.h"
#include "game/guidance/tutorial/EndDragToMoveTutorialSystem.h"
#include "game/guidance/tutorial/EndSwipeToAttackTutorialSystem.h"
#include "game/guidance/tutorial/EndSwipeToShootTutorialSystem.h"
#include "game/guidance/tutorial/InitTutorialSystem.h"
#include "game/guidance/tutorial/ResetTutorialStepSystem.h"
#include "game/guidance/tutorial/StartBallCaptureTutorialSystem.h"
#include "game/guidance/tutorial/StartDragToMoveTutorialSystem.h"
#include "game/guidance/tutorial/StartSwipeToAttackTutorialSystem.h"
#include "game/guidance/tutorial/StartSwipeToShootTutorialSystem.h"

namespace Velmora {

// A new step needs its start and end systems added here as well as its enum value.
TutorialSystem::TutorialSystem(Contexts& contexts) {
    Add<InitTutorialSystem>(contexts);
    Add<ResetTutorialStepSystem>(contexts);
    Add<StartDragToMoveTutorialSystem>(contexts);
    Add<EndDragToMoveTutorialSystem>(contexts);
    Add<StartSwipeToShootTutorialSystem>(contexts);
    Add<EndSwipeToShootTutorialSystem>(contexts);
    Add<StartSwipeToAttackTutorialSystem>(contexts);
    Add<EndSwipeToAttackTutorialSystem>(contexts);
    // The ball-capture pair acts only while TutorialConfig.ballCaptureStep is on.
    Add<StartBallCaptureTutorialSystem>(contexts);
    Add<EndBallCaptureTutorialSystem>(contexts);
}

} // namespace Velmora
