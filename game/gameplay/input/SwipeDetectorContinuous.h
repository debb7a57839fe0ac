#pragma once
// Swipe measured at release over a sliding window: while the finger is down the detector keeps the
// pointer samples of about the last swipe.time seconds (at most one oldest sample dropped per frame);
// at release the stroke from the oldest kept sample to the release point, if longer than
// swipe.minDistance inches, makes a Swipe whose direction is the stroke's unit vector scaled by a
// strength in 0..1 (0 at minDistance, 1 at swipe.maxDistance or more). It does not consult the pause
// flag. Density floored at 72.

#include <deque>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {


class SwipeDetectorContinuous final : public engine::Behaviour,
                                      public engine::di::Injectable<SwipeDetectorContinuous> {
public:
    struct InputSnapshot {
        engine::Vector2 position{0};
        float time = 0;
        static InputSnapshot Take(engine::Engine& engine);
    };
    using OnInputStateChanged = void (*)(bool touching);
    // Told the new touching state at every change; nobody in the game subscribes.
    static inline OnInputStateChanged onInputStateChanged = nullptr;

    void Init(Contexts& contexts, InputConfig& inputConfig);
    void CheckTouch();
    void CheckSwipe();
    void SetTouching(bool touching);

    bool IsTouching() const { return _isTouching; }
    const std::deque<InputSnapshot>& Buffer() const { return _inputBuffer; }

protected:
    void Start() override;
    void Update() override;

private:
    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    bool _isTouching = false;
    float _dpi = 72;
    std::deque<InputSnapshot> _inputBuffer;
};

} // namespace Velmora
