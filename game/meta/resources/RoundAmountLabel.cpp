/*
 * Waits for the game state to become GameOver and then writes the label's text from the round
 * amounts as they stand at that moment, using a listener entity that Init creates and OnDestroy
 * removes.
 */
#include "game/meta/resources/RoundAmountLabel.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/shared/GameState.h"
#include "game/meta/resources/RoundAmountText.h"

namespace Velmora {

void RoundAmountLabel::Init(Contexts& contexts) {
    _contexts = &contexts;
    _label = GetSceneObject().GetComponent<engine::Text>();
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyGameStateListener(this);
    _listener = listener;
}

void RoundAmountLabel::OnAnyGameState(MetaEntity*, GameState current, GameState) {
    // Other states leave the text alone, so the last result stays until the next game over.
    if (current != GameState::GameOver || !_label) return;
    _label->SetText(RoundAmountText(*_contexts, resourceType, iconToApped));
}

void RoundAmountLabel::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
