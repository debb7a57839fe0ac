#pragma once
// The engine's random generator. Seeded once per run (--seed), so a headless run is repeatable.

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : _engine(seed) {}
    void Seed(std::uint32_t seed) { _engine.seed(seed); }
    // Uniform in [0, 1).
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine); }
    // Uniform in [min, max] for floats.
    float Range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * Value();
    }
    // Uniform in [min, maxExclusive) for integers; min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
    }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    std::mt19937& Generator() { return _engine; }

private:
    std::mt19937 _engine;
};

} // namespace engine
