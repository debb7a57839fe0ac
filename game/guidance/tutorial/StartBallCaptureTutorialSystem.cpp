/*
 * Shows the step on entering gameplay, provided a current zone is known and its number is not 0.
 */
#include "game/guidance/tutorial/StartBallCaptureTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void StartBallCaptureTutorialSystem::OnEnter(GameState) {
    if (!_enabled) return;
    if (_contexts.meta.hasCurrentZone() && _contexts.meta.currentZone()->number != 0 &&
        !_tutorial->IsCompleted(TutorialStep::BallCapture))
        _tutorial->Show(TutorialStep::BallCapture);
}

} // namespace Velmora
