/*
 * Hides without completing, so an unfinished step can be shown again.
 */
#include "game/guidance/tutorial/ResetTutorialStepSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void ResetTutorialStepSystem::OnEnter(GameState) {
    _tutorial->Hide();
}

} // namespace Velmora
