/*
 * Draws integers and points by rejection: unsuitable candidates are drawn again, so one call may
 * consume several generator numbers.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Numbers below the threshold would make the low remainders more likely than the others.
    const std::uint32_t threshold = (0u - span) % span;
    // For a span of 6 the threshold is 2^32 mod 6 = 4: draws 0 to 3 are rejected, leaving each
    // remainder equally likely.
    for (;;) {
        const auto r = static_cast<std::uint32_t>(_engine());
        if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (math::SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float m = math::Magnitude(p);
        // Near the centre the division would magnify rounding errors, or divide by zero.
        if (m > 1e-3f) return p / m;
    }
}

} // namespace engine
