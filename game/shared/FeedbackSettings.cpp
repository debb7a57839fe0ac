/*
 * Keeps the feedback choices in memory and in step with the store and the audio module. The
 * constructor loads and applies them; after that SetVolume and SetFlag change the field, write it,
 * flush and call Apply.
 */
#include "game/shared/FeedbackSettings.h"

#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/log/Log.h"
#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

FeedbackSettings::FeedbackSettings(IStorageService& storage, engine::AudioModule& audio)
    : _storage(storage), _audio(audio) {
    Load();
}

void FeedbackSettings::Load() {
    _volume = _storage.GetFloat(SaveKeys::soundVolume, 1.0f);
    // NaN fails both range comparisons, so only the isfinite test catches it.
    if (!std::isfinite(_volume) || _volume < 0 || _volume > 1) {
        engine::Log::Error("{}: stored volume {} is outside 0..1; using 1", SaveKeys::soundVolume, _volume);
        _volume = 1;
    }
    _soundMuted = _storage.GetBool(SaveKeys::soundMuted, false);
    _musicMuted = _storage.GetBool(SaveKeys::musicMuted, false);
    _reducedMotion = _storage.GetBool(SaveKeys::reducedMotion, false);
    Apply();
}

void FeedbackSettings::StepVolume() {
    // Steps run from loud to quiet, so the first one below the current volume is the next: 0.75
    // gives 0.5, and 0.25 finds none and wraps to 1. The 0.01 margin stops a slightly inexact
    // volume from matching its own step.
    for (float step : VolumeSteps)
        if (step < _volume - 0.01f) return SetVolume(step);
    SetVolume(VolumeSteps[0]);
}

void FeedbackSettings::SetVolume(float volume) {
    _volume = volume;
    _storage.SetFloat(SaveKeys::soundVolume, volume);
    _storage.SaveImmiediate();
    Apply();
}

void FeedbackSettings::SetSoundMuted(bool muted) { SetFlag(_soundMuted, SaveKeys::soundMuted, muted); }
void FeedbackSettings::SetMusicMuted(bool muted) { SetFlag(_musicMuted, SaveKeys::musicMuted, muted); }
void FeedbackSettings::SetReducedMotion(bool reduced) { SetFlag(_reducedMotion, SaveKeys::reducedMotion, reduced); }

void FeedbackSettings::SetFlag(bool& flag, std::string_view key, bool value) {
    flag = value;
    _storage.SetBool(key, value);
    _storage.SaveImmiediate();
    Apply();
}

// Reduced motion is not sent to the audio; callers read it through its getter.
void FeedbackSettings::Apply() {
    _audio.SetSoundVolume(_volume);
    _audio.SetMusicVolume(_volume);
    _audio.SetSoundMuted(_soundMuted);
    _audio.SetMusicMuted(_musicMuted);
}

} // namespace Velmora
