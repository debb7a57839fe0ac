/*
 * Shows the step on each entry into gameplay while it remains uncompleted.
 */
#include "game/guidance/tutorial/StartDragToMoveTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void StartDragToMoveTutorialSystem::OnEnter(GameState) {
    if (!_tutorial->IsCompleted(TutorialStep::DragToMove)) _tutorial->Show(TutorialStep::DragToMove);
}

} // namespace Velmora
