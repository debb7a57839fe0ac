/*
 * Chooses a button's text code from the game result. Init creates a Meta entity of its own to
 * listen with, OnAnyGameResult passes the matching code to the LocalizeLabel, and OnDetached
 * destroys the entity so that results stop arriving here.
 */
#include "game/ui/widgets/ResultButtonLabel.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void ResultButtonLabel::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyGameResultListener(this);
    _listener = listener;
}

void ResultButtonLabel::OnAnyGameResult(MetaEntity*, GameResult value) {
    // A reset result (the next level) keeps the last label: the button is hidden by then.
    if (value == GameResult::None) return;
    // Looked up anew for each result, so a missing LocalizeLabel is reported every time one
    // arrives.
    auto* label = GetSceneObject().GetComponent<LocalizeLabel>();
    if (!label) {
        UiProblems::Report(GetSceneObject(), "ResultButtonLabel", "LocalizeLabel", "no LocalizeLabel on the object");
        return;
    }
    label->SetLocalizedText(value == GameResult::Failure ? failureCode : successCode);
}

void ResultButtonLabel::OnDetached() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
