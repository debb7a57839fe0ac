/*
 * Switches the Paused flag and runs one of two prepared time scale tweens to match.
 */
#include "game/flow/pause/PauseService.h"

#include "engine/core/Engine.h"

namespace Velmora {

PauseService::PauseService(Contexts& contexts, engine::Engine& engine) : _contexts(contexts) {
    _pauseTween = engine::tweens::TimeScale(engine, 0.0f, 0.2f);
    // Without auto-kill the tween survives its end, so SetPause can restart it each time.
    _pauseTween->SetEase(engine::Ease::OutQuad).SetUpdate(engine::UpdateType::Unscaled).SetAutoKill(false);
    _pauseTween->Pause();
    _unpauseTween = engine::tweens::TimeScale(engine, 1.0f, 0.2f);
    _unpauseTween->SetEase(engine::Ease::InQuad).SetUpdate(engine::UpdateType::Unscaled).SetAutoKill(false);
    _unpauseTween->Pause();
}

bool PauseService::IsPaused() const { return _contexts.meta.isPaused(); }

void PauseService::SetPause(bool value) {
    // Repeating the current state must not restart a tween.
    if (value == IsPaused()) return;
    _contexts.meta.isPaused(value);
    if (value) {
        // The opposite tween is stopped first, so that the two never drive the time scale
        // together.
        _unpauseTween->Pause();
        _pauseTween->Restart();
    } else {
        _pauseTween->Pause();
        _unpauseTween->Restart();
    }
}

} // namespace Velmora
