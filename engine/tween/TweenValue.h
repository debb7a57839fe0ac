#pragma once
// Arithmetic of the value types a Tweener animates: float, Vector2/3/4, Color and Quaternion.
// Interpolation is unclamped so that elastic and back eases can overshoot.

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Math.h"

namespace engine {

template <typename T> struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    // `value` moved on by `times` times the change from `start` to `end` (incremental loops).
    static T Offset(const T& value, const T& start, const T& end, int times) {
        return value + (end - start) * static_cast<float>(times);
    }
};

template <> struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Offset(const Color& v, const Color& s, const Color& e, int times) {
        float k = static_cast<float>(times);
        return {v.r + (e.r - s.r) * k, v.g + (e.g - s.g) * k, v.b + (e.b - s.b) * k, v.a + (e.a - s.a) * k};
    }
};

template <> struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        // Shortest way, also beyond [0, 1] for overshooting eases.
        Quaternion to = glm::dot(a, b) < 0 ? -b : b;
        return glm::normalize(glm::slerp(a, to, t));
    }
    // Relative rotation: `b` applied after `a`.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return glm::normalize(b * a); }
    static Quaternion Offset(const Quaternion& v, const Quaternion& s, const Quaternion& e, int times) {
        Quaternion delta = glm::normalize(e * glm::inverse(s));
        float angle = glm::angle(delta);
        if (angle < 1e-6f) return v;
        return glm::normalize(glm::angleAxis(angle * static_cast<float>(times), glm::axis(delta)) * v);
    }
};

} // namespace engine
