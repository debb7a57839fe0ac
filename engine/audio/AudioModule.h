#pragma once
// Sound effects and music. Clips are WAV files under <content>/audio/<name>.wav, loaded on first use
// and kept; a missing or broken file is logged once (the file and the problem) and plays nothing.
// Effects play at a volume (0..1, times the sound volume) and a pitch; one music loop plays at a time,
// ducked under the effects (Mixer). Sound and music each have a volume and a mute; the whole output
// pauses with the game and while the application is in the background.
//
// Without a device (headless, tests, offscreen screenshots) nothing is heard and everything else is
// the same: the module advances the mixer by the frame's real duration at the end of each frame. The
// window build plugs in a device (engine/audio/sdl). Main thread only.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioModule final : public EngineModule {
public:
    explicit AudioModule(Engine& engine);
    ~AudioModule() override;
    static AudioModule& Of(Engine& engine) { return engine.GetModule<AudioModule>(); }

    // Opens `device` and mixes into it from then on; one that cannot open is logged and dropped.
    void SetDevice(std::unique_ptr<IAudioDevice> device);
    bool HasDevice() const { return _device != nullptr; }
    bool DeviceRunning() const { return _device && _device->Running(); }

    // The clip of that name, loaded on first use; null when it cannot be read (logged once).
    const AudioClip* Clip(const std::string& name);
    // Adds or replaces a clip (tests, generated sounds).
    void AddClip(AudioClip clip);
    // A browser page fetches the clips after the game has started, so that they do not hold up its
    // first frame. Meanwhile a clip whose file is not there yet plays nothing, is not logged and is
    // looked for again next time; the music asked for starts when ClipsArrived says they are in.
    void SetClipsArriving(bool arriving) { _clipsArriving = arriving; }
    void ClipsArrived();

    // Plays an effect. Returns the volume it plays at (volume times the sound volume), or 0 when nothing
    // plays: sound muted or at zero, an unknown clip, a volume or pitch not above zero.
    float PlaySound(const std::string& name, float volume = 1, float pitch = 1);
    // Loops that clip as the music (the same name again keeps its place); StopMusic ends it.
    void PlayMusic(const std::string& name);
    void StopMusic();
    const std::string& Music() const { return _musicName; }

    void SetSoundVolume(float volume); // clamped to 0..1
    void SetMusicVolume(float volume);
    void SetSoundMuted(bool muted);
    void SetMusicMuted(bool muted);
    float SoundVolume() const { return _soundVolume; }
    float MusicVolume() const { return _musicVolume; }
    bool SoundMuted() const { return _soundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    // Two reasons to be silent, kept apart so that leaving the background does not resume a paused game.
    void SetGamePaused(bool paused);
    void SetInBackground(bool background);
    bool Paused() const { return _gamePaused || _background; }
    bool GamePaused() const { return _gamePaused; }

    int ActiveVoices() const { return _mixer.ActiveVoices(); }
    float MusicDuck() const { return _mixer.DuckFactor(); }
    int PlayedCount() const { return _played; }

private:
    class Lock;
    void ApplyGains();
    void AdvanceWithoutDevice();

    Engine& _engine;
    Mixer _mixer;
    std::unique_ptr<IAudioDevice> _device;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> _clips; // null: could not be read
    std::string _musicName;
    bool _clipsArriving = false;
    std::string _musicWaiting; // asked for while the clips were still arriving
    float _soundVolume = 1, _musicVolume = 1;
    bool _soundMuted = false, _musicMuted = false, _gamePaused = false, _background = false;
    int _played = 0;
    int _frameCallback = 0;
    double _carry = 0; // output samples owed to the next frame without a device
};

} // namespace engine
