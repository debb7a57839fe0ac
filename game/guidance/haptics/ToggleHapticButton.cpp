/*
 * Keeps a button's colour, the stored haptics choice and the HapticDisabled flag in step. Init
 * finds the button, subscribes to its clicks and paints the stored value; each click then flips
 * that value and updates all three.
 */
#include "game/guidance/haptics/ToggleHapticButton.h"

#include "ecsgen/Contexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

void ToggleHapticButton::Init(IStorageService& storageService, Contexts& contexts) {
    _storageService = &storageService;
    _contexts = &contexts;
    _button = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    if (!_button) return;
    // Init may run again: with two listeners on the same button, one click would flip the value
    // twice and change nothing.
    if (_clickListener) _button->onClick.RemoveListener(_clickListener);
    _clickListener = _button->onClick.AddListener([this] { OnButtonClicked(); });
    Paint(_storageService->GetBool(persistentName, false));
}

void ToggleHapticButton::OnDisable() {
    if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
    // Zero means not subscribed, so a second disable or a later Init has nothing to remove.
    _clickListener = 0;
}

void ToggleHapticButton::OnButtonClicked() {
    const bool value = !_storageService->GetBool(persistentName, false);
    _storageService->SetBool(persistentName, value);
    _storageService->SaveImmiediate();
    // DeviceHapticFeedbackService checks this flag before each pulse, so the click takes effect
    // without a restart.
    _contexts->meta.isHapticDisabled(value);
    Paint(value);
}

void ToggleHapticButton::Paint(bool value) {
    if (!_button) return;
    if (auto* image = _button->GetSceneObject().GetComponent<engine::Image>()) image->color = value ? onColor : offColor;
}

} // namespace Velmora
