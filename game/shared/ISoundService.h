#pragma once
// Sound effects and music of game events. Every effect that plays raises a SoundPlayed fact (its
// sound, the volume it plays at, its pitch); nothing plays, and nothing is raised, while sound is
// muted or at zero volume.

#include "game/shared/SoundId.h"

namespace Velmora {

class ISoundService {
public:
    virtual ~ISoundService() = default;
    // `volume` 0..1 of the sound volume; `pitch` 1 = as recorded.
    virtual void Play(SoundId sound, float volume = 1, float pitch = 1) = 0;
    virtual void PlayMusic(MusicId music) = 0;
};

} // namespace Velmora
