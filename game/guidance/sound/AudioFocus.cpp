/*
 * Passes the application's pause state to the audio module; disabling the component clears it, so
 * the silence does not outlast it.
 */
#include "game/guidance/sound/AudioFocus.h"

#include "engine/audio/AudioModule.h"

namespace Velmora {

void AudioFocus::OnApplicationPause(bool paused) { engine::AudioModule::Of(GetEngine()).SetInBackground(paused); }

void AudioFocus::OnDisable() { engine::AudioModule::Of(GetEngine()).SetInBackground(false); }

} // namespace Velmora
