#pragma once
// Fades the live particles of its object's particle system to transparent (an animation event calls
// FadeOut): emission stops at once, then after `startDelay` seconds the particles' alpha goes down
// with the time elapsed over `fadeTime` seconds (game time), one particle per rendered frame, until
// the fade time is over or no particle is left. Does nothing while the object is inactive.

#include <string_view>
#include <vector>

#include "engine/effects/Particle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace engine {
class ParticleSystem;
}

namespace Velmora {

class FadeParticles final : public engine::Behaviour {
public:
    // Authored, seconds.
    float fadeTime = 1;
    float startDelay = 0;

    void FadeOut();

protected:
    void Awake() override;

private:
    engine::Task<> Fade();
    float Now() const;

    engine::ParticleSystem* _particleSystem = nullptr;
    std::vector<engine::Particle> _particles;
};

} // namespace Velmora
