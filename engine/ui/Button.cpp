/*
 * Pointer clicks and submit events both go through Press, which tests interactability once, before
 * any listener runs.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(GetSceneObject()).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    // A listener may destroy the button (closing its window).
    auto keep = shared_from_this();
    // Listeners here run before the button's own; one that clears `interactable` does not stop the
    // rest of this press.
    UiEventSystem::Of(GetEngine()).buttonPressed.Invoke(*this);
    onClick.Invoke();
    for (const MessageBinding& binding : onClickMessages)
        binding.Send();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}
void Button::OnSubmit() {
    Press();
}

} // namespace engine
