#pragma once
// Our own small mixer: a fixed set of effect voices and one looping music voice, mixed to mono float
// samples. Effects play at a volume and a pitch (1 = as recorded; resampled linearly); the music is
// ducked while any effect sounds and comes back slowly after. Deterministic: the same calls and the same
// pulls give the same samples. Not thread-safe: a device that pulls from another thread locks around
// every call (AudioModule does that).

#include <array>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    static constexpr int Voices = 16;
    static constexpr float DuckedMusicGain = 0.35f;
    static constexpr float DuckAttackSeconds = 0.03f;
    static constexpr float DuckReleaseSeconds = 0.4f;

    explicit Mixer(int outputRate = 44100);

    int OutputRate() const { return _rate; }
    // Starts an effect. With every voice busy the one furthest through its clip gives way. The clip must
    // outlive its playing (AudioModule keeps its clips for its lifetime).
    void Play(const AudioClip& clip, float volume, float pitch);
    // Loops `clip` from its start (null: no music). The same clip again keeps its place.
    void SetMusic(const AudioClip* clip);
    void StopSounds();

    void SetSoundGain(float gain) { _soundGain = gain; }
    void SetMusicGain(float gain) { _musicGain = gain; }
    // Paused: Mix writes silence and nothing advances.
    void SetPaused(bool paused) { _paused = paused; }
    bool Paused() const { return _paused; }

    // Writes `frames` mono samples in -1..1 to `out`; null `out` advances the same way without writing
    // (a device-less run keeps voices and ducking moving with time).
    void Mix(float* out, int frames);

    int ActiveVoices() const;
    bool MusicPlaying() const { return _music != nullptr; }
    // The music's duck factor now: 1 when no effect sounds, down to DuckedMusicGain under effects.
    float DuckFactor() const { return _duck; }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0; // in clip samples
        double step = 1;     // clip samples per output sample
        float volume = 0;
    };
    static float Sample(const AudioClip& clip, double position);
    void Advance(int frames, float attack, float release, double musicStep);

    int _rate;
    std::array<Voice, Voices> _voices{};
    const AudioClip* _music = nullptr;
    double _musicPosition = 0;
    float _soundGain = 1, _musicGain = 1, _duck = 1;
    bool _paused = false;
};

} // namespace engine
