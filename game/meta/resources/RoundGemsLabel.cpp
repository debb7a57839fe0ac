/*
 * Writes the gems picked up in the level into a text when the state turns to GameOver. It follows
 * the same path as RoundAmountLabel, with the type fixed to Gem.
 */
#include "game/meta/resources/RoundGemsLabel.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/state/GameState.h"
#include "game/meta/resources/RoundAmountText.h"

namespace Velmora {

void RoundGemsLabel::Init(Contexts& contexts) {
    _contexts = &contexts;
    _label = GetSceneObject().GetComponent<engine::Text>();
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyGameStateListener(this);
    _listener = listener;
}

void RoundGemsLabel::OnAnyGameState(MetaEntity*, GameState current, GameState) {
    // An object without a text component still listens, but has nothing to write.
    if (current != GameState::GameOver || !_label) return;
    _label->SetText(RoundAmountText(*_contexts, ResourceType::Gem, iconToApped));
}

void RoundGemsLabel::OnDestroy() {
    // Removes the entity that would otherwise keep pointing at this object.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
