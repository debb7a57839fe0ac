#pragma once
// Pauses and resumes the game: keeps the Meta flag Paused and eases the engine's time scale to 0 or
// back to 1 over 0.2 s (on unscaled time, so the ease runs while the scale falls).

#include "ecsgen/Contexts.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

class PauseService final {
public:
    // Builds the two tweens of the engine's time scale (paused, kept after completing).
    PauseService(Contexts& contexts, engine::Engine& engine);
    bool IsPaused() const;
    void SetPause(bool value);

private:
    Contexts& _contexts;
    engine::tweens::FloatTween _pauseTween;
    engine::tweens::FloatTween _unpauseTween;
};

} // namespace Velmora
