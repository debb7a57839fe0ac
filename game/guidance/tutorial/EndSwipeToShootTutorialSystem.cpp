/*
 * Reacts to FiredBall being added to a ball and closes the step when the throw qualifies.
 */
#include "game/guidance/tutorial/EndSwipeToShootTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

EndSwipeToShootTutorialSystem::EndSwipeToShootTutorialSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::FiredBall().Added()) {}

// The magnet component must already be on the ball when this runs. lastOwner may be null, so that
// is tested before asking whether it is the player.
bool EndSwipeToShootTutorialSystem::Filter(GameEntity* entity) { return entity->hasFiredBall() && entity->hasBasketMagneticBall() && entity->firedBall()->lastOwner != nullptr && entity->firedBall()->lastOwner->isPlayer(); }

void EndSwipeToShootTutorialSystem::Execute(std::vector<GameEntity*>&) {
    if (_tutorial->IsCompleted(TutorialStep::SwipeToShoot) || !_tutorial->IsShowing()) return;
    _tutorial->Hide();
    _tutorial->Complete(TutorialStep::SwipeToShoot);
}

} // namespace Velmora
