/*
 * Reacts to Moving being added to the player and closes the step at the first real movement.
 * Nothing happens while no step is showing.
 */
#include "game/guidance/tutorial/EndDragToMoveTutorialSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

EndDragToMoveTutorialSystem::EndDragToMoveTutorialSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Moving().Added()) {}

bool EndDragToMoveTutorialSystem::Filter(GameEntity* entity) { return entity->isPlayer() && entity->hasMoving(); }

void EndDragToMoveTutorialSystem::Execute(std::vector<GameEntity*>& entities) {
    if (_tutorial->IsCompleted(TutorialStep::DragToMove) || !_tutorial->IsShowing()) return;
    for (GameEntity* entity : entities) {
        // Moving can be present at speed 0, which does not count as movement.
        if (entity->moving()->speed <= 0) continue;
        _tutorial->Hide();
        _tutorial->Complete(TutorialStep::DragToMove);
        // One moving entity is enough; the rest need no look.
        return;
    }
}

} // namespace Velmora
