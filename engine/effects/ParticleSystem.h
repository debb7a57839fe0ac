#pragma once
// A particle emitter simulated headless: particles are born by the emission rate and bursts from the
// shape, move by their velocity and gravity, and die at the end of their lifetime. The effects system
// advances every active system once per rendered frame (scaled game time unless `useUnscaledTime`);
// the renderer draws the live particles. `withChildren` operations also act on the particle systems of
// every descendant object, inactive ones included.
//
// States: playing (playback time runs; emitting until the end of the duration unless looping), paused
// (nothing moves), stopped (no emission; live particles run out). Becoming active plays the system when
// `playOnAwake`; becoming inactive stops and clears it. Randomness comes from the effects module's own seeded generator.

#include <cstdint>
#include <vector>

#include "engine/effects/Color32.h"
#include "engine/effects/Particle.h"
#include "engine/effects/ParticleSystemTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    // ---- authored: main ----
    float duration = 5;
    bool looping = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // ---- emission ----
    bool emissionEnabled = true;
    float rateOverTime = 10; // particles per second
    std::vector<ParticleBurst> bursts;
    // ---- shape ----
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25; // cone half-angle, degrees
    Vector3 boxSize{1, 1, 1};
    // ---- colour over lifetime: a multiplier going from the first colour to the second ----
    bool colorOverLifetime = false;
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();

    // ---- control ----
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (also when stopped), up to maxParticles.
    void Emit(int count);

    // ---- state ----
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    // Playing and still within its emission time.
    bool IsEmitting() const;
    // Emitting or with live particles (its own, or also its children's).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds of playback in the current cycle.
    float PlaybackTime() const { return _time; }

    // ---- live particles ----
    // Copies up to buffer.size() live particles into `buffer`; returns how many were copied.
    int GetParticles(std::vector<Particle>& buffer) const;
    // The live particles become the first `count` entries of `buffer` (clamped to its size and maxParticles).
    void SetParticles(const std::vector<Particle>& buffer, int count);
    void SetParticles(const std::vector<Particle>& buffer) {
        SetParticles(buffer, static_cast<int>(buffer.size()));
    }
    // A particle's current colour: its start colour times the colour over lifetime at its age.
    Color32 CurrentColor(const Particle& particle) const;

    // Advances the system by `dt` seconds; called by the effects system.
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F> void ForSelfAndChildren(bool withChildren, F&& f);
    void EmitOne();
    void EmitBursts(float from, float to);

    State _state = State::Stopped;
    float _time = 0;
    float _delayLeft = 0;
    float _emitCarry = 0;
    bool _emissionEnded = false;
    bool _cycleStartPending = false;
    std::vector<Particle> _particles;
};

} // namespace engine
