#pragma once
// Pauses and resumes the game: keeps the Meta flag Paused and eases the engine's time scale to 0 or
// back to 1 over 0.2 s (on unscaled time, so the ease runs while the scale falls).

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

class PauseService final : public engine::di::Injectable<PauseService> {
public:
    // Builds the two tweens (paused, kept after completing).
    void Init(Contexts& contexts);
    bool IsPaused() const;
    void SetPause(bool value);

private:
    Contexts* _contexts = nullptr;
    engine::tweens::FloatTween _pauseTween;
    engine::tweens::FloatTween _unpauseTween;
};

} // namespace Velmora
