/*
 * Reacts to a strike by the player that succeeded, spawns the extra balls and closes the step that
 * is showing.
 */
#include "game/guidance/tutorial/EndSwipeToAttackTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/log/Log.h"
#include "game/guidance/tutorial/StartSwipeToAttackTutorialSystem.h"

namespace Velmora {

EndSwipeToAttackTutorialSystem::EndSwipeToAttackTutorialSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::StrikeAttack().Added()) {}

bool EndSwipeToAttackTutorialSystem::Filter(GameEntity* entity) {
    return entity->hasStrikeAttack() && entity->strikeAttack()->success && entity->isPlayer();
}

void EndSwipeToAttackTutorialSystem::Execute(std::vector<GameEntity*>&) {
    // The completed test keeps later strikes from spawning the pair again; Complete below is what
    // makes it hold.
    if (_tutorial->IsCompleted(TutorialStep::SwipeToAttack) || !_tutorial->IsShowing()) return;
    engine::Log::Info("SWIPE TO ATTACK STEP COMPLETE!");
    // Uses the same positions as the start system does when the step was already completed.
    SpawnSwipeToAttackBalls(*_balls);
    _tutorial->Hide();
    _tutorial->Complete(TutorialStep::SwipeToAttack);
}

} // namespace Velmora
