#pragma once
// Editor-view shapes, drawn as gizmo lines into the given debug lines (an engine's
// engine::DebugLines module) in `color`; the gizmo colour is restored afterwards.

#include "engine/math/Math.h"

namespace engine {
class DebugLines;
}

namespace Velmora::GizmosExt {

// Four lines through the corners of the box centred at `origin` with extents `size`
// (min = origin - size/2, max = origin + size/2): from (min.x, max.y, max.z) to max and to min, and
// from (max.x, min.y, min.z) to min and to max.
void DrawBox(engine::DebugLines& lines, const engine::Vector3& origin, const engine::Vector3& size,
             const engine::Color& color);

} // namespace Velmora::GizmosExt
