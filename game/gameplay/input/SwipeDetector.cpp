/*
 * Polls the pointer each frame: CheckTouch opens or closes a stroke, then CheckSwipe measures it
 * and emits once it is long enough. _isTouching links the two and means a stroke is still
 * eligible, not merely that the finger is down.
 */
#include "game/gameplay/input/SwipeDetector.h"

#include <algorithm>

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/input/SwipeInput.h"

namespace Velmora {

void SwipeDetector::Init(Contexts& contexts, InputConfig& inputConfig) {
    _contexts = &contexts;
    _inputConfig = &inputConfig;
}

void SwipeDetector::Start() { _dpi = std::max(GetEngine().GetInput().Dpi(), 72.0f); }

void SwipeDetector::Update() {
    CheckTouch();
    CheckSwipe();
}

void SwipeDetector::CheckTouch() {
    const engine::Input& input = GetEngine().GetInput();
    const float now = GetEngine().GetTime().GameTime();
    if (input.PointerWentDown() && !_isTouching) {
        _isTouching = true;
        _startPosition = input.PointerPosition();
        _startTime = now;
    } else if (input.PointerWentUp() || now > _startTime + _inputConfig->swipe.time) {
        _isTouching = false;
    }
}

void SwipeDetector::CheckSwipe() {
    if (!_isTouching || _contexts->meta.isPaused()) return;
    const engine::Vector2 d = GetEngine().GetInput().PointerPosition() - _startPosition;
    // With minDistance 0.2 and density 100 the stroke must exceed 20 pixels; 30 pixels in 0.1 s
    // then emits a speed of 300.
    if (engine::math::Magnitude(d) <= _inputConfig->swipe.minDistance * _dpi) return;
    const float elapsed = GetEngine().GetTime().GameTime() - _startTime;
    // A stroke within the frame of the press has no duration yet; treat it as one frame long.
    const float duration = elapsed > 0 ? elapsed : std::max(GetEngine().GetTime().DeltaTime(), 1e-3f);
    EmitSwipe(*_contexts, d / duration);
    // Closes the stroke, so another swipe needs a new pointer-down.
    _isTouching = false;
}

} // namespace Velmora
