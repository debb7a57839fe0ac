#pragma once
// 2D debug shapes in the x-y plane (z = 0), drawn into the given debug lines (an engine's
// engine::DebugLines module) for one frame.

#include "engine/math/Math.h"

namespace engine {
class DebugLines;
}

namespace Velmora::DebugExt {

// The outline of the axis-aligned rectangle centred at `origin`, `size` wide and high.
void DrawBox2D(engine::DebugLines& lines, const engine::Vector2& origin, const engine::Vector2& size,
               const engine::Color& color = engine::Color::White());
// Two lines through `point`, along x and along y, each from -size to +size.
void DarwCross(engine::DebugLines& lines, const engine::Vector2& point, float size,
               const engine::Color& color = engine::Color::White());
// 30 segments around `origin`.
void DrawCircle(engine::DebugLines& lines, const engine::Vector2& origin, float radius,
                const engine::Color& color = engine::Color::White());
// The chord between the points at fractions `start` and `end` of a turn: origin + (0, radius)
// turned about z by start x 360 and end x 360 degrees (counter-clockwise from +y).
void DrawCircleSegment(engine::DebugLines& lines, const engine::Vector2& origin, float radius, float start, float end,
                       const engine::Color& color = engine::Color::White());

} // namespace Velmora::DebugExt
