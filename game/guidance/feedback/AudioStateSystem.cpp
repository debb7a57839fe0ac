/*
 * Keeps the audio's pause state and the music track in step with the Meta context by polling both
 * on each run.
 */
#include "game/guidance/feedback/AudioStateSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/audio/AudioModule.h"
#include "game/shared/GameState.h"

namespace Velmora {

void AudioStateSystem::Execute() {
    engine::AudioModule& audio = engine::AudioModule::Of(*_engine);
    const bool paused = _contexts.meta.isPaused();
    if (audio.GamePaused() != paused) audio.SetGamePaused(paused);
    // Pausing is handled above this return, so it works even before a game state exists.
    if (!_contexts.meta.hasGameState()) return;
    const GameState state = _contexts.meta.gameState()->current;
    const bool round = state == GameState::Preparation || state == GameState::Gameplay;
    _sounds->PlayMusic(round ? MusicId::Round : MusicId::Menu);
}

} // namespace Velmora
