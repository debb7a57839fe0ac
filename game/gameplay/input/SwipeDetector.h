#pragma once
// Velocity swipe: a stroke that covers swipe.minDistance inches within swipe.time seconds of touching
// down makes a Swipe whose direction is the stroke divided by its duration (pixels per second). One
// press yields at most one swipe; none while the game is paused. Density floored at 72.

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {


class SwipeDetector final : public engine::Behaviour, public engine::di::Injectable<SwipeDetector> {
public:
    void Init(Contexts& contexts, InputConfig& inputConfig);
    void CheckTouch();
    void CheckSwipe();
    bool IsTouching() const { return _isTouching; }

protected:
    void Start() override;
    void Update() override;

private:
    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    engine::Vector2 _startPosition{0};
    float _startTime = 0;
    bool _isTouching = false;
    float _dpi = 72;
};

} // namespace Velmora
