#pragma once
// Quadratic Bezier curves: the point at t of the curve from p0 to p2 pulled towards p1,
// (1 - t)((1 - t) p0 + t p1) + t((1 - t) p1 + t p2), component-wise. t is not clamped.

#include "engine/math/Math.h"

namespace Velmora::Splines {

float QuadraticBezier(float p0, float p1, float p2, float t);
engine::Vector2 QuadraticBezier(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2, float t);
engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t);

} // namespace Velmora::Splines
