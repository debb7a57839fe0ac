/*
 * Reacts to the player's Hands being set with a ball in them and shows the shooting step until it
 * has been completed.
 */
#include "game/guidance/tutorial/StartSwipeToShootTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

StartSwipeToShootTutorialSystem::StartSwipeToShootTutorialSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Hands().Added()) {}

bool StartSwipeToShootTutorialSystem::Filter(GameEntity* entity) { return entity->isPlayer() && entity->hasHands() && entity->hands()->ball != nullptr; }

void StartSwipeToShootTutorialSystem::Execute(std::vector<GameEntity*>&) {
    // Hands may be set again while the step is up, so a step already showing is left alone.
    if (_tutorial->IsCompleted(TutorialStep::SwipeToShoot) || _tutorial->IsShowing(TutorialStep::SwipeToShoot)) return;
    _tutorial->Show(TutorialStep::SwipeToShoot);
}

} // namespace Velmora
