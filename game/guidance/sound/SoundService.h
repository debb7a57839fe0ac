#pragma once
// ISoundService over the engine's audio module: plays the clip of the sound and, when it did play,
// raises a SoundPlayed fact with the volume it plays at.

#include "game/shared/ISoundService.h"
// Injected by type: complete here.
#include "ecsgen/Contexts.h"
#include "engine/audio/AudioModule.h"

namespace Velmora {

class SoundService final : public ISoundService {
public:
    SoundService(Contexts& contexts, engine::AudioModule& audio) : _contexts(contexts), _audio(audio) {}
    void Play(SoundId sound, float volume = 1, float pitch = 1) override;
    void PlayMusic(MusicId music) override;

private:
    Contexts& _contexts;
    engine::AudioModule& _audio;
};

} // namespace Velmora
