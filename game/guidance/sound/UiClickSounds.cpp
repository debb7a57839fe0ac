/*
 * Answers the UI event system's buttonPressed event with a click sound. The sound service from
 * Init must be in place before the first press.
 */
#include "game/guidance/sound/UiClickSounds.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"
#include "game/guidance/haptics/ToggleHapticButton.h"
#include "game/guidance/sound/SettingToggleButton.h"

namespace Velmora {

void UiClickSounds::OnEnable() {
    _listener = engine::UiEventSystem::Of(GetEngine()).buttonPressed.AddListener(
        [this](engine::Button& button) { Pressed(button); });
}

void UiClickSounds::OnDisable() {
    // The callback captures this, so it must be removed before the component goes away.
    engine::UiEventSystem::Of(GetEngine()).buttonPressed.RemoveListener(_listener);
    _listener = 0;
}

void UiClickSounds::Pressed(engine::Button& button) {
    const engine::SceneObject& object = button.GetSceneObject();
    // Looks only on the button's own object, so a toggle script has to sit there to get the toggle
    // sound.
    const bool toggle = object.GetComponent<ToggleHapticButton>() || object.GetComponent<SettingToggleButton>();
    _sounds->Play(toggle ? SoundId::UiToggle : SoundId::UiTap);
}

} // namespace Velmora
