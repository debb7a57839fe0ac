/*
 * Sends the float, Vector2 and Vector3 overloads through one template, so they share the same
 * formula.
 */
#include "game/common/math/Splines.h"

namespace Velmora::Splines {
namespace {

template <typename V> V Bezier(const V& p0, const V& p1, const V& p2, float t) {
    float u = 1.0f - t;
    // Blends two lerps with a third: 0, 10, 0 at t = 0.5 gives 0.5 * 5 + 0.5 * 5 = 5.
    return u * (u * p0 + t * p1) + t * (u * p1 + t * p2);
}

} // namespace

float QuadraticBezier(float p0, float p1, float p2, float t) { return Bezier(p0, p1, p2, t); }

engine::Vector2 QuadraticBezier(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2, float t) {
    return Bezier(p0, p1, p2, t);
}

engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t) {
    return Bezier(p0, p1, p2, t);
}

} // namespace Velmora::Splines
