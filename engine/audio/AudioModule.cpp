/*
 * Loads clips by name, keeps them in a cache and passes playback requests to the mixer. The
 * setters store their value and go through ApplyGains, which pushes the whole state to the mixer
 * again. Changes to the mixer are made under Lock, since an open device pulls it from another
 * thread. With no device, the end-of-frame callback moves the mixer on instead.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace engine {

// Holds the device's lock for one change of the mixer.
class AudioModule::Lock {
public:
    explicit Lock(IAudioDevice* device) : _device(device) {
        if (_device) _device->Lock();
    }
    ~Lock() {
        if (_device) _device->Unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    IAudioDevice* _device;
};

AudioModule::AudioModule(Engine& engine) : _engine(engine) {
    _frameCallback = engine.AddFrameCallback(FramePhase::EndOfFrame, [this] { AdvanceWithoutDevice(); });
}

AudioModule::~AudioModule() {
    _device.reset(); // stops pulling before the mixer goes
    // The callback captures this, so it must not outlive the module.
    _engine.RemoveFrameCallback(_frameCallback);
}

void AudioModule::SetDevice(std::unique_ptr<IAudioDevice> device) {
    // The old device goes first, so a null or failed replacement leaves none and
    // AdvanceWithoutDevice takes over.
    _device.reset();
    if (!device) return;
    if (!device->Open(_mixer)) {
        Log::Warning("Audio: no output device could be opened; the game plays silently");
        return;
    }
    Log::Info("Audio: {}", device->Describe());
    _device = std::move(device);
}

const AudioClip* AudioModule::Clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    const auto file = _engine.Config().dataRoot / "audio" / (name + ".wav");
    std::error_code missing;
    // Leaves before the emplace: a null stored in the cache would stop later calls from looking
    // again.
    if (_clipsArriving && !std::filesystem::exists(file, missing)) return nullptr;
    try {
        clip = std::make_unique<AudioClip>(LoadWav(file, name));
    } catch (const DataError& error) {
        Log::Error("Audio: {}", error.what());
    }
    // A failed load is stored as null, so the next call neither reads nor logs.
    return _clips.emplace(name, std::move(clip)).first->second.get();
}

void AudioModule::AddClip(AudioClip clip) {
    Lock lock(_device.get());
    std::string name = clip.name;
    _clips[name] = std::make_unique<AudioClip>(std::move(clip));
    if (name == _musicName) _mixer.SetMusic(_clips[name].get());
}

float AudioModule::PlaySound(const std::string& name, float volume, float pitch) {
    if (_soundMuted || _soundVolume <= 0 || volume <= 0 || pitch <= 0) return 0;
    const AudioClip* clip = Clip(name);
    if (!clip || clip->samples.empty()) return 0;
    volume = std::min(volume, 1.0f);
    {
        // Taken after Clip, so reading a file does not hold up the device.
        Lock lock(_device.get());
        // The sound volume is left out because the mixer applies it as a gain: 0.5 at sound volume
        // 0.8 returns 0.4.
        _mixer.Play(*clip, volume, pitch);
    }
    ++_played;
    return volume * _soundVolume;
}

void AudioModule::PlayMusic(const std::string& name) {
    if (name == _musicName) return;
    const AudioClip* clip = Clip(name);
    _musicWaiting = !clip && _clipsArriving ? name : std::string();
    // Stays empty without a clip, so asking for the same name again gets past the early return.
    _musicName = clip ? name : std::string();
    Lock lock(_device.get());
    _mixer.SetMusic(clip);
}

void AudioModule::ClipsArrived() {
    _clipsArriving = false;
    // Passes a copy, because PlayMusic assigns _musicWaiting while still using its argument.
    if (!_musicWaiting.empty()) PlayMusic(std::string(_musicWaiting));
}

void AudioModule::StopMusic() {
    _musicWaiting.clear();
    _musicName.clear();
    Lock lock(_device.get());
    _mixer.SetMusic(nullptr);
}

void AudioModule::SetSoundVolume(float volume) {
    _soundVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}
void AudioModule::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}
void AudioModule::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    ApplyGains();
}
void AudioModule::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyGains();
}

void AudioModule::SetGamePaused(bool paused) {
    _gamePaused = paused;
    ApplyGains();
}
void AudioModule::SetInBackground(bool background) {
    _background = background;
    ApplyGains();
}

void AudioModule::ApplyGains() {
    Lock lock(_device.get());
    _mixer.SetSoundGain(_soundMuted ? 0.0f : _soundVolume);
    _mixer.SetMusicGain(_musicMuted ? 0.0f : _musicVolume);
    // Muted effects are dropped and do not resume on unmuting; muted music only loses its gain and
    // keeps moving.
    if (_soundMuted) _mixer.StopSounds();
    _mixer.SetPaused(Paused());
}

void AudioModule::AdvanceWithoutDevice() {
    if (_device) return;
    // The frame's real duration in output samples; the fraction carries to the next frame.
    _carry += static_cast<double>(_engine.GetTime().UnscaledDeltaTime()) * _mixer.OutputRate();
    // At 44100 Hz a 0.016 s frame is 705.6 samples: 705 are mixed and 0.6 is carried.
    const auto frames = static_cast<int>(std::floor(_carry));
    if (frames <= 0) return;
    // Subtracted even while the mixer is paused, so no backlog builds up to be played on resuming.
    _carry -= frames;
    _mixer.Mix(nullptr, frames);
}

} // namespace engine
