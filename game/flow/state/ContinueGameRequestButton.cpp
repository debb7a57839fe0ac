/*
 * Turns a UI button's click into a level load request, using the contexts and pause service that
 * Init stored.
 */
#include "game/flow/state/ContinueGameRequestButton.h"

#include "ecsgen/Components.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velmora {

void ContinueGameRequestButton::Init(Contexts& contexts, PauseService& pauseService) {
    _contexts = &contexts;
    _pauseService = &pauseService;
}

void ContinueGameRequestButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void ContinueGameRequestButton::OnDestroy() {
    // The handle kept by Awake identifies the listener; its lambda captures this, so it must not
    // outlive the behaviour.
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

void ContinueGameRequestButton::Click() {
    if (_contexts->input.isLoadLevelRequest() || _contexts->meta.hasLevelLoading()) return;
    _pauseService->SetPause(false);
    _contexts->input.isLoadLevelRequest(true);
}

} // namespace Velmora
