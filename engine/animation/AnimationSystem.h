#pragma once
// The engine module that advances every enabled, active Animator once per rendered frame, in the Update
// phase (after the behaviours' Update). Animators register themselves while enabled.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    static AnimationSystem& Of(Engine& engine) { return engine.GetModule<AnimationSystem>(); }

    void Add(Animator& animator);
    void Remove(Animator& animator);
    // One frame of `scaledDelta` (or `unscaledDelta` for unscaled animators) seconds.
    void Tick(float scaledDelta, float unscaledDelta);

private:
    Engine* _engine;
    int _callbackId = 0;
    std::vector<Animator*> _animators; // null entries are removed ones, dropped after the tick
    bool _ticking = false;
};

} // namespace engine
