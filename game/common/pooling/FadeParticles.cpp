/*
 * Awake finds the particle system; FadeOut stops it, sizes the shared buffer and starts the Fade
 * routine. Fade takes a snapshot of the live particles, then changes one particle and waits a
 * frame before the next. It ends when a snapshot is empty or the time is over at the end of a
 * pass.
 */
#include "game/common/pooling/FadeParticles.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {
namespace {

// Per channel, in floating point, truncated towards zero.
engine::Color32 Lerp(const engine::Color32& a, const engine::Color32& b, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        // Halfway from 255 to 0 is 127.5, stored as 127.
        return static_cast<std::uint8_t>(static_cast<float>(from) +
                                         (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

} // namespace

void FadeParticles::Awake() {
    _particleSystem = GetSceneObject().GetComponent<engine::ParticleSystem>();
    if (!_particleSystem)
        engine::Log::Error("FadeParticles on '{}': the object has no ParticleSystem",
                           GetSceneObject().Name());
}

float FadeParticles::Now() const {
    return GetEngine().GetTime().GameTime();
}

void FadeParticles::FadeOut() {
    if (!GetSceneObject().ActiveInHierarchy() || !_particleSystem) return;
    _particleSystem->Stop();
    auto live = static_cast<std::size_t>(_particleSystem->ParticleCount());
    // The buffer only grows, so later fades reuse its storage.
    if (_particles.size() < live) _particles.resize(live);
    StartRoutine(Fade());
}

engine::Task<> FadeParticles::Fade() {
    co_await engine::WaitForSeconds(startDelay);
    const float start = Now();
    const float end = start + fadeTime;
    // A fadeTime of zero or less ends here with no particle changed.
    if (end <= Now()) co_return;
    do {
        int count = _particleSystem->GetParticles(_particles);
        if (count == 0) co_return;
        for (int i = 0; i < count; ++i) {
            // The end time is tested only after a full pass, so t can pass 1 within one: with
            // fadeTime 1, a particle reached at 1.5 seconds is clamped to 1 and gets alpha 0.
            float t = end == start ? 0.0f : std::clamp((Now() - start) / (end - start), 0.0f, 1.0f);
            engine::Particle& particle = _particles[static_cast<std::size_t>(i)];
            engine::Color32 color = _particleSystem->CurrentColor(particle);
            engine::Color32 clear = color;
            clear.a = 0;
            particle.startColor = Lerp(color, clear, t);
            _particleSystem->SetParticles(_particles, count);
            co_await engine::NextFrame();
        }
    } while (end > Now());
}

} // namespace Velmora
