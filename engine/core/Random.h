#pragma once
// The engine's random generator. Seeded once per run (--seed), so a headless run is repeatable.

#include <algorithm>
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
    // Uniform in [min, maxExclusive) for integers; min when the range is empty. Drawn from the
    // generator's own numbers: <random>'s integer distribution is implementation-defined, and the
    // browser build's standard library would pick other numbers than the native one.
    int Range(int min, int maxExclusive);
    // Shuffles [first, last) (Fisher-Yates over Range), the same with every standard library.
    template <typename It> void Shuffle(It first, It last) {
        for (auto i = last - first - 1; i > 0; --i) std::iter_swap(first + i, first + Range(0, static_cast<int>(i) + 1));
    }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    std::mt19937& Generator() { return _engine; }

private:
    std::mt19937 _engine;
};

} // namespace engine
