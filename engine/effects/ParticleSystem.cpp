/*
 * Runs the life of particles on the CPU: Simulate first ages and moves the live ones, then drops
 * the dead, then gives birth to new ones by rate and bursts. The control methods only change the
 * state and the playback fields, which the next Simulate acts on. Births all pass through EmitOne,
 * which enforces the particle limit and draws from the effects module's shared generator, so the
 * order of draws affects the results of every system.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
const Vector3 Gravity{0, -9.81f, 0};
}

void ParticleSystem::OnEnable() {
    EffectsSystem::Of(GetEngine()).Add(*this);
    // Plays this system alone, as child systems decide by their own playOnAwake when they are
    // enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    EffectsSystem::Of(GetEngine()).Remove(*this);
    _state = State::Stopped;
    _particles.clear();
}

template <typename F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Nothing calls f on this system separately here, so the search has to return it along with
    // the children.
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) return;
        // Only a stopped system starts over; a paused one resumes with its clock, delay and carry
        // intact. Particles still alive from before the stop are kept.
        if (s._state == State::Stopped) {
            s._time = 0;
            s._delayLeft = s.startDelay;
            s._emitCarry = 0;
            s._emissionEnded = false;
            s._cycleStartPending = true;
        }
        s._state = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        // By default the live particles stay and Simulate keeps ageing them, since it returns
        // early only when paused.
        s._state = State::Stopped;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

bool ParticleSystem::IsEmitting() const {
    return _state == State::Playing && !_emissionEnded;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsEmitting() || !_particles.empty()) return true;
    if (!withChildren) return false;
    // Asks each system about itself only, because this search already covers the whole subtree.
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true))
        if (system != this && system->IsAlive(false)) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The buffer's size sets the limit, not its capacity, so the caller must size it first; an
    // empty one receives nothing.
    std::size_t n = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A count
    // of 50 with maxParticles 20 and a buffer of 10 yields 10.
    std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, std::max(0, maxParticles)));
    n = std::min(n, buffer.size());
    _particles.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

Color32 ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime) return p.startColor;
    // A lifetime of 0 counts as fully aged, which avoids dividing by zero. With lifetime 4 and 3
    // remaining, t is 0.25.
    float t = p.startLifetime > 0 ? std::clamp(p.Age() / p.startLifetime, 0.0f, 1.0f) : 1.0f;
    Color tint = math::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    Color c = p.startColor.ToColor();
    return Color32::From({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Random& random = EffectsSystem::Of(GetEngine()).GetRandom();
    Vector3 position(0);
    Vector3 direction = math::Forward;
    switch (shape) {
    case ParticleShape::None:
        break;
    case ParticleShape::Sphere:
        direction = random.OnUnitSphere();
        position = direction * (shapeRadius * random.Value());
        break;
    case ParticleShape::Hemisphere:
        direction = random.OnUnitSphere();
        if (direction.z < 0) direction.z = -direction.z;
        position = direction * (shapeRadius * random.Value());
        break;
    case ParticleShape::Cone: {
        Vector2 disc = random.InsideUnitCircle();
        position = Vector3(disc.x, disc.y, 0) * shapeRadius;
        // The same disc point sets both place and tilt, so particles fan out: the centre goes
        // straight ahead and the rim leaves at the full angle. The clamp stops short of 90
        // degrees, where the tangent has no finite value.
        float spread = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * math::Deg2Rad);
        direction = math::Normalize(Vector3(disc.x * spread, disc.y * spread, 1));
        break;
    }
    case ParticleShape::Box:
        position = math::Scale(Vector3(random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f),
                               boxSize);
        break;
    }
    Particle p;
    p.velocity = direction * startSpeed;
    p.position = position;
    // World particles are converted once, at birth, so later movement of the object does not carry
    // them along.
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = Color32::From(startColor);
    p.randomSeed = static_cast<std::uint32_t>(random.Generator()());
    _particles.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
    // Open at from and closed at to, so a burst on the border of two steps fires once. Callers
    // pass -1 as from to include time 0.
    for (const ParticleBurst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

void ParticleSystem::Simulate(float dt) {
    if (_state == State::Paused) return;
    dt *= simulationSpeed;
    if (dt <= 0) return;

    for (Particle& p : _particles) {
        p.remainingLifetime -= dt;
        p.velocity += Gravity * (gravityModifier * dt);
        p.position += p.velocity * dt;
    }
    // Dead particles go before any births, which frees room under maxParticles.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     _particles.end());

    if (_state != State::Playing || _emissionEnded) return;
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // Spends only the part of the step after the delay: 0.05 left and a step of 0.1 leaves
        // 0.05 for emission.
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    float from = _time;
    float to = _time + dt;
    if (_cycleStartPending) {
        _cycleStartPending = false;
        if (emissionEnabled) EmitBursts(-1, 0);
    }
    if (emissionEnabled) {
        // Carries the fraction between steps, so low rates still emit. At 10 per second and steps
        // of 0.016 the carry grows by 0.16; the seventh step reaches 1.12, emits one and keeps
        // 0.12.
        _emitCarry += rateOverTime * dt;
        int count = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(count);
        Emit(count);
    }
    // Must come before the loop below, which would never end with a duration of 0.
    if (duration <= 0) {
        _emissionEnded = !looping;
        return;
    }
    // A long step may cross several cycles. With duration 1, from 0.9 and to 2.3, it wraps twice
    // and leaves to at 0.3.
    while (to >= duration) {
        if (emissionEnabled) EmitBursts(from, duration);
        if (!looping) {
            _time = duration;
            _emissionEnded = true;
            return;
        }
        to -= duration;
        from = 0;
        if (emissionEnabled) EmitBursts(-1, 0); // the bursts at the start of the next cycle
    }
    if (emissionEnabled) EmitBursts(from, to);
    _time = to;
}

} // namespace engine
