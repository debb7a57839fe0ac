/*
 * Maps sound and music ids to clip names and plays them through the audio module.
 */
#include "game/guidance/sound/SoundService.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/audio/AudioModule.h"

namespace Velmora {

void SoundService::Play(SoundId sound, float volume, float pitch) {
    const float played = _audio.PlaySound(SoundName(sound), volume, pitch);
    // The fact takes the volume PlaySound returned, not the one asked for; a return of 0 raises
    // none.
    if (played > 0) _contexts.fact.CreateEntity()->AddSoundPlayed(sound, played, pitch);
}

// Unlike Play, this raises no fact.
void SoundService::PlayMusic(MusicId music) { _audio.PlayMusic(MusicName(music)); }

} // namespace Velmora
