/*
 * Watches for Pushed being added to an enemy entity and then hides and completes the step. Unlike
 * the other End systems it does not ask whether a step is showing.
 */
#include "game/guidance/tutorial/EndBallCaptureTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

EndBallCaptureTutorialSystem::EndBallCaptureTutorialSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Pushed().Added()) {}

bool EndBallCaptureTutorialSystem::Filter(GameEntity* entity) { return entity->hasPushed() && entity->hasEnemy(); }

void EndBallCaptureTutorialSystem::Execute(std::vector<GameEntity*>&) {
    // _enabled is tested first: it is set together with _tutorial, so the pointer is not touched
    // before Init.
    if (!_enabled || _tutorial->IsCompleted(TutorialStep::BallCapture)) return;
    _tutorial->Hide();
    _tutorial->Complete(TutorialStep::BallCapture);
}

} // namespace Velmora
