/*
 * Switches a level marker's look by state; Current keeps the inactive material because only
 * Previous counts as played.
 */
#include "game/ui/hud/LevelWidgetView.h"

#include "engine/ui/Image.h"

namespace Velmora {

void LevelWidgetView::SetState(State state) {
    _state = state;
    if (backgroundSprite) backgroundSprite->SetMaterial(state == State::Previous ? activeMaterial : inactiveMaterial);
    if (currentIndicator) currentIndicator->SetEnabled(state == State::Current);
}

} // namespace Velmora
