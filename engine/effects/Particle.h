#pragma once
// One live particle of a ParticleSystem, as GetParticles/SetParticles exchange it.

#include <cstdint>

#include "engine/effects/Color32.h"
#include "engine/math/Math.h"

namespace engine {

struct Particle {
    Vector3 position{0};     // in the system's simulation space
    Vector3 velocity{0};     // units per second
    float startLifetime = 1; // seconds
    float remainingLifetime = 1;
    float startSize = 1;
    Color32 startColor;
    std::uint32_t randomSeed = 0;

    float Age() const { return startLifetime - remainingLifetime; }
};

} // namespace engine
