/*
 * Steps the registered particle systems and trails from a LateUpdate frame callback. The lists
 * hold plain pointers and own nothing, so a component has to be removed before it goes away.
 */
#include "engine/effects/EffectsSystem.h"

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {

// The XOR gives effects a different seed from the engine's own, yet the same one on every run with
// the same config.
EffectsSystem::EffectsSystem(Engine& engine) : _engine(&engine), _random(engine.Config().seed ^ 0x5eedf00du) {
    _callbackId = engine.AddFrameCallback(FramePhase::LateUpdate, [this] {
        const Time& time = _engine->GetTime();
        Tick(time.DeltaTime(), time.UnscaledDeltaTime(), time.GameTime());
    });
}

EffectsSystem::~EffectsSystem() {
    // The callback captures this, so it must not outlive the module.
    if (_callbackId) _engine->RemoveFrameCallback(_callbackId);
}

void EffectsSystem::Add(ParticleSystem& system) {
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) _systems.push_back(&system);
}
void EffectsSystem::Remove(ParticleSystem& system) {
    std::erase(_systems, &system);
}
void EffectsSystem::Add(TrailRenderer& trail) {
    if (std::find(_trails.begin(), _trails.end(), &trail) == _trails.end()) _trails.push_back(&trail);
}
void EffectsSystem::Remove(TrailRenderer& trail) {
    std::erase(_trails, &trail);
}

void EffectsSystem::Tick(float scaledDelta, float unscaledDelta, float now) {
    // Copies: a simulation step never adds or removes systems, but stay safe against it.
    _tickSystems.assign(_systems.begin(), _systems.end());
    // Each system picks its own clock, so one using unscaled time keeps moving when scaled time
    // stands still.
    for (ParticleSystem* s : _tickSystems)
        s->Simulate(s->useUnscaledTime ? unscaledDelta : scaledDelta);
    _tickTrails.assign(_trails.begin(), _trails.end());
    for (TrailRenderer* t : _tickTrails)
        t->Tick(now);
}

} // namespace engine
