#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int outputRate) : _rate(outputRate) {}

void Mixer::Play(const AudioClip& clip, float volume, float pitch) {
    if (clip.samples.empty() || clip.sampleRate <= 0 || volume <= 0 || pitch <= 0) return;
    Voice* chosen = nullptr;
    for (Voice& voice : _voices)
        if (!voice.clip) {
            chosen = &voice;
            break;
        }
    if (!chosen) {
        auto progress = [](const Voice& v) { return v.position / static_cast<double>(v.clip->samples.size()); };
        chosen = &*std::max_element(_voices.begin(), _voices.end(),
                                    [&](const Voice& a, const Voice& b) { return progress(a) < progress(b); });
    }
    *chosen = Voice{&clip, 0.0, static_cast<double>(clip.sampleRate) * pitch / _rate, volume};
}

void Mixer::SetMusic(const AudioClip* clip) {
    if (clip == _music) return;
    _music = clip && !clip->samples.empty() ? clip : nullptr;
    _musicPosition = 0;
}

void Mixer::StopSounds() {
    for (Voice& voice : _voices) voice.clip = nullptr;
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.clip; }));
}

float Mixer::Sample(const AudioClip& clip, double position) {
    const auto index = static_cast<std::size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(index));
    const float a = clip.samples[index];
    const float b = index + 1 < clip.samples.size() ? clip.samples[index + 1] : 0.0f;
    return a + (b - a) * t;
}

// What Mix does without output, the same numbers in the same order for the effects and the duck, but
// each part on its own: a voice advances until its clip ends, the duck moves until it reaches its target
// (where it stays). A headless run mixes a frame's worth at every frame, and a sample-by-sample walk of
// every voice was a large part of its time.
void Mixer::Advance(int frames, float attack, float release, double musicStep) {
    int sounding = 0; // the samples at whose start some effect still sounds
    for (Voice& voice : _voices) {
        if (!voice.clip) continue;
        const auto length = static_cast<double>(voice.clip->samples.size());
        int i = 0;
        while (i < frames) {
            ++i;
            voice.position += voice.step;
            if (voice.position >= length) {
                voice.clip = nullptr;
                break;
            }
        }
        sounding = std::max(sounding, i);
    }
    auto moveDuck = [&](int from, int to, float target) {
        for (int i = from; i < to && _duck != target; ++i)
            _duck = _duck > target ? std::max(target, _duck - (1.0f - DuckedMusicGain) * attack)
                                   : std::min(target, _duck + (1.0f - DuckedMusicGain) * release);
    };
    moveDuck(0, sounding, DuckedMusicGain);
    moveDuck(sounding, frames, 1.0f);
    // Without output the music's place is only what a device would start from: the same step as a run
    // without effects.
    if (_music) _musicPosition = std::fmod(_musicPosition + musicStep * frames, static_cast<double>(_music->samples.size()));
}

void Mixer::Mix(float* out, int frames) {
    if (_paused) {
        if (out) std::fill(out, out + frames, 0.0f);
        return;
    }
    const float attack = 1.0f / (DuckAttackSeconds * static_cast<float>(_rate));
    const float release = 1.0f / (DuckReleaseSeconds * static_cast<float>(_rate));
    const double musicStep = _music ? static_cast<double>(_music->sampleRate) / _rate : 0.0;
    if (!out && ActiveVoices() == 0) { // nothing to walk sample by sample
        _duck = std::min(1.0f, _duck + (1.0f - DuckedMusicGain) * release * static_cast<float>(frames));
        if (_music) _musicPosition = std::fmod(_musicPosition + musicStep * frames, static_cast<double>(_music->samples.size()));
        return;
    }
    if (!out) {
        Advance(frames, attack, release, musicStep);
        return;
    }
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        bool sounding = false;
        for (Voice& voice : _voices) {
            if (!voice.clip) continue;
            sounding = true;
            if (out) sum += Sample(*voice.clip, voice.position) * voice.volume;
            voice.position += voice.step;
            if (voice.position >= static_cast<double>(voice.clip->samples.size())) voice.clip = nullptr;
        }
        const float target = sounding ? DuckedMusicGain : 1.0f;
        _duck = _duck > target ? std::max(target, _duck - (1.0f - DuckedMusicGain) * attack)
                               : std::min(target, _duck + (1.0f - DuckedMusicGain) * release);
        float music = 0;
        if (_music) {
            if (out) music = Sample(*_music, _musicPosition);
            _musicPosition += musicStep;
            const auto length = static_cast<double>(_music->samples.size());
            if (_musicPosition >= length) _musicPosition -= length;
        }
        if (out) out[i] = std::clamp(sum * _soundGain + music * _musicGain * _duck, -1.0f, 1.0f);
    }
}

} // namespace engine
