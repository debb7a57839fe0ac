/*
 * CheckTouch drives the sample buffer: a press starts touching, frames with the pointer down
 * append a sample, and a release has CheckSwipe measure the stroke. SetTouching switches the state
 * and empties the buffer when touching ends, so samples of one press do not leak into the next.
 */
#include "game/gameplay/input/SwipeDetectorContinuous.h"

#include <algorithm>

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/input/SwipeInput.h"

namespace Velmora {

SwipeDetectorContinuous::InputSnapshot SwipeDetectorContinuous::InputSnapshot::Take(engine::Engine& engine) {
    return {engine.GetInput().PointerPosition(), engine.GetTime().GameTime()};
}

void SwipeDetectorContinuous::Init(Contexts& contexts, InputConfig& inputConfig) {
    _contexts = &contexts;
    _inputConfig = &inputConfig;
}

void SwipeDetectorContinuous::Start() {
    _dpi = std::max(GetEngine().GetInput().Dpi(), 72.0f);
    // A deque has no capacity to reserve; the window's sample count is only a hint anyway.
    _inputBuffer.clear();
}

void SwipeDetectorContinuous::Update() {
    if (_contexts) CheckTouch();
}

void SwipeDetectorContinuous::CheckTouch() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerWentDown()) {
        SetTouching(true);
    } else if (input.PointerWentUp()) {
        // Must come before SetTouching(false), which clears the buffer that holds the start of the
        // stroke.
        CheckSwipe();
        SetTouching(false);
        return;
    }
    if (!_isTouching) return;
    const float now = GetEngine().GetTime().GameTime();
    // Trimming comes before the push, so the buffer holds at least the current sample afterwards.
    if (!_inputBuffer.empty() && now - _inputBuffer.front().time > _inputConfig->swipe.time) _inputBuffer.pop_front();
    _inputBuffer.push_back(InputSnapshot::Take(GetEngine()));
}

void SwipeDetectorContinuous::CheckSwipe() {
    if (!_isTouching || _inputBuffer.empty()) return;
    const engine::Vector2 d = GetEngine().GetInput().PointerPosition() - _inputBuffer.front().position;
    const float length = engine::math::Magnitude(d);
    const float lo = _inputConfig->swipe.minDistance * _dpi;
    const float hi = _inputConfig->swipe.maxDistance * _dpi;
    if (length <= lo) return;
    // With 100 dpi and limits of 0.2 and 0.8 inches, lo is 20 and hi is 80, so a 50 pixel stroke
    // gets strength 0.5. Equal limits are caught before the division.
    const float strength = hi == lo ? 0.0f : engine::math::Clamp01((length - lo) / (hi - lo));
    EmitSwipe(*_contexts, d / length * strength);
    SetTouching(false);
}

void SwipeDetectorContinuous::SetTouching(bool touching) {
    _isTouching = touching;
    if (!touching) _inputBuffer.clear();
    if (onInputStateChanged) onInputStateChanged(touching);
}

} // namespace Velmora
