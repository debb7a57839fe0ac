/*
 * Decides on entering gameplay whether zone 1 of level 0 shows the SwipeToAttack step or only gets
 * its two balls. A failed check leaves the tutorial and the field untouched.
 */
#include "game/guidance/tutorial/StartSwipeToAttackTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/log/Log.h"

namespace Velmora {

void SpawnSwipeToAttackBalls(ITutorialBalls& balls) {
    using S = TutorialService;
    // The pair is mirrored in x, at the same height and depth.
    balls.SpawnNewBall(engine::Vector3(-S::AttackBallX, S::AttackBallY, S::AttackBallZ));
    balls.SpawnNewBall(engine::Vector3(S::AttackBallX, S::AttackBallY, S::AttackBallZ));
}

void StartSwipeToAttackTutorialSystem::OnEnter(GameState) {
    const auto& meta = _contexts.meta;
    if (!InGameplay(meta)) return;
    if (!meta.hasCurrentZone() || meta.currentZone()->number != 1) return;
    if (!meta.hasCurrentLevel() || meta.currentLevel()->number != 0) return;
    // With a level request or load pending, the zone and level checked above may be about to
    // change.
    if (_contexts.input.isLoadLevelRequest() || meta.hasLevelLoading()) return;
    if (_tutorial->IsCompleted(TutorialStep::SwipeToAttack)) {
        SpawnSwipeToAttackBalls(*_balls);
        return;
    }
    // A step already showing is left as it is when gameplay is entered again.
    if (_tutorial->IsShowing(TutorialStep::SwipeToAttack)) return;
    engine::Log::Info("Starting SwipeToAttack tutorial step!");
    _tutorial->Show(TutorialStep::SwipeToAttack);
}

} // namespace Velmora
