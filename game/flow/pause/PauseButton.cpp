/*
 * Toggles pause on a click and keeps the button's sprite in step with the paused state, including
 * changes made elsewhere, through a listener entity in the Meta context.
 */
#include "game/flow/pause/PauseButton.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shared/GameState.h"

namespace Velmora {

void PauseButton::Init(PauseService& pauseService, Contexts& contexts) {
    _pauseService = &pauseService;
    _contexts = &contexts;
    _button = GetSceneObject().GetComponent<engine::Button>();
    if (_button) _clickListener = _button->onClick.AddListener([this] { Click(); });
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyPausedListener(this);
    listener->AddAnyPausedRemovedListener(this);
    _listener = listener;
}

void PauseButton::Click() {
    if (!InGameplay(_contexts->meta)) return;
    // The sprite is chosen before SetPause changes the state: while running, a click shows
    // playSprite, the same one OnAnyPaused shows.
    Show(_pauseService->IsPaused() ? pauseSprite : playSprite);
    _pauseService->SetPause(!_pauseService->IsPaused());
}

void PauseButton::OnAnyPaused(MetaEntity*) { Show(playSprite); }
void PauseButton::OnAnyPausedRemoved(MetaEntity*) { Show(pauseSprite); }

void PauseButton::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (buttonImage) buttonImage->SetSprite(sprite);
}

void PauseButton::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(_clickListener);
    // The listener entity holds a raw pointer to this button, so it must not outlive it.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
