/*
 * Keeps a list of registered animators and ticks them from a frame callback, handing each the
 * scaled or the unscaled delta it asks for. The callback captures `this`, so the destructor has to
 * unregister it.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : _engine(&engine) {
    _callbackId = engine.AddFrameCallback(FramePhase::Update, [this] {
        const Time& time = _engine->GetTime();
        Tick(time.DeltaTime(), time.UnscaledDeltaTime());
    });
}

AnimationSystem::~AnimationSystem() {
    if (_callbackId) _engine->RemoveFrameCallback(_callbackId);
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    // A state behaviour may disable an animator during the tick: keep the indices stable until it ends.
    if (_ticking)
        *it = nullptr;
    else
        _animators.erase(it);
}

void AnimationSystem::Tick(float scaledDelta, float unscaledDelta) {
    _ticking = true;
    // Loops by index and reads the size anew each time, because a hook may add an animator and
    // make the vector reallocate; one added that way is still ticked in this frame.
    for (std::size_t i = 0; i < _animators.size(); ++i)
        if (Animator* a = _animators[i]) a->Tick(a->unscaledTime ? unscaledDelta : scaledDelta);
    _ticking = false;
    std::erase(_animators, nullptr);
}

} // namespace engine
