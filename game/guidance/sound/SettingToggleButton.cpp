/*
 * Lets one button class serve four feedback settings, picked by the authored `setting` field. Init
 * finds the button, subscribes and paints; each click changes FeedbackSettings and repaints from
 * it, so the button keeps no copy of the value.
 */
#include "game/guidance/sound/SettingToggleButton.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora {

void SettingToggleButton::Init(FeedbackSettings& settings) {
    _settings = &settings;
    _button = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    if (!_button) return;
    // A repeated Init must not leave two listeners, or one click would step the volume twice or
    // undo its own switch.
    if (_clickListener) _button->onClick.RemoveListener(_clickListener);
    _clickListener = _button->onClick.AddListener([this] { OnButtonClicked(); });
    Paint();
}

void SettingToggleButton::OnDisable() {
    if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
}

void SettingToggleButton::OnButtonClicked() {
    switch (setting) {
    case FeedbackSetting::Volume: _settings->StepVolume(); break;
    case FeedbackSetting::Sound: _settings->SetSoundMuted(!_settings->SoundMuted()); break;
    case FeedbackSetting::Music: _settings->SetMusicMuted(!_settings->MusicMuted()); break;
    case FeedbackSetting::ReducedMotion: _settings->SetReducedMotion(!_settings->ReducedMotion()); break;
    }
    Paint();
}

bool SettingToggleButton::IsOn() const {
    switch (setting) {
    // The volume row counts as on while either sound or music is unmuted, whatever the volume
    // itself is.
    case FeedbackSetting::Volume: return !_settings->SoundMuted() || !_settings->MusicMuted();
    case FeedbackSetting::Sound: return !_settings->SoundMuted();
    case FeedbackSetting::Music: return !_settings->MusicMuted();
    // Not negated like the two above: this setting is kept as "on", while sound and music are kept
    // as "muted".
    case FeedbackSetting::ReducedMotion: return _settings->ReducedMotion();
    }
    return false;
}

void SettingToggleButton::Paint() {
    if (!_button) return;
    if (auto* image = _button->GetSceneObject().GetComponent<engine::Image>()) image->color = IsOn() ? onColor : offColor;
    // Rounds instead of truncating, since a product just under a whole number would show one
    // percent too little; 0.75 gives "75%".
    if (valueText && setting == FeedbackSetting::Volume)
        valueText->SetText(std::to_string(static_cast<int>(std::lround(_settings->Volume() * 100))) + "%");
}

} // namespace Velmora
