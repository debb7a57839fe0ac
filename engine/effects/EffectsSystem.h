#pragma once
// The engine module that advances particle systems and trails once per rendered frame, in the LateUpdate
// phase (after behaviours and tweens moved things). Components register themselves while active.
// Particles draw from the module's own generator (seeded from the engine's seed), so an effect never
// moves the game's random sequence: effects are presentation, and the game plays the same with or
// without them.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

class EffectsSystem final : public EngineModule {
public:
    explicit EffectsSystem(Engine& engine);
    ~EffectsSystem() override;
    static EffectsSystem& Of(Engine& engine) { return engine.GetModule<EffectsSystem>(); }

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(TrailRenderer& trail);
    void Remove(TrailRenderer& trail);

    // One frame: `scaledDelta` and `unscaledDelta` seconds, game time `now`.
    void Tick(float scaledDelta, float unscaledDelta, float now);

    Random& GetRandom() { return _random; }

private:
    Engine* _engine;
    Random _random;
    int _callbackId = 0;
    std::vector<ParticleSystem*> _systems;
    std::vector<TrailRenderer*> _trails;
    // Copies a tick walks, kept so that a frame allocates nothing.
    std::vector<ParticleSystem*> _tickSystems;
    std::vector<TrailRenderer*> _tickTrails;
};

} // namespace engine
