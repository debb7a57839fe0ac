#pragma once
// The player's choices about feedback: the volume of sound and music, sound muted, music muted, and
// reduced motion (no camera shakes, hit-stops or score pops). Read from the preferences store once at
// start (when made), written and flushed at every change, and applied to the engine's audio at once.
// A stored volume outside 0..1 is logged with its key and read as 1.

#include <string_view>

// Injected by type: complete here.
#include "engine/audio/AudioModule.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class FeedbackSettings {
public:
    // The volume steps the settings row walks through, loudest first.
    static constexpr float VolumeSteps[] = {1.0f, 0.75f, 0.5f, 0.25f};

    // Reads the stored choices and applies them.
    FeedbackSettings(IStorageService& storage, engine::AudioModule& audio);

    float Volume() const { return _volume; }
    bool SoundMuted() const { return _soundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    bool ReducedMotion() const { return _reducedMotion; }

    // The next step below the current volume, from the quietest back to the loudest.
    void StepVolume();
    void SetVolume(float volume);
    void SetSoundMuted(bool muted);
    void SetMusicMuted(bool muted);
    void SetReducedMotion(bool reduced);

private:
    void Load();
    void SetFlag(bool& flag, std::string_view key, bool value);
    void Apply();

    IStorageService& _storage;
    engine::AudioModule& _audio;
    float _volume = 1;
    bool _soundMuted = false, _musicMuted = false, _reducedMotion = false;
};

} // namespace Velmora
