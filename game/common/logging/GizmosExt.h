#pragma once
// Editor-view shapes, drawn as gizmo lines of the running engine (engine::DebugLines) in `color`;
// the gizmo colour is restored afterwards. Nothing is drawn without an engine.

#include "engine/math/Math.h"

namespace Velmora::GizmosExt {

// Four lines through the corners of the box centred at `origin` with extents `size`
// (min = origin - size/2, max = origin + size/2): from (min.x, max.y, max.z) to max and to min, and
// from (max.x, min.y, min.z) to min and to max.
void DrawBox(const engine::Vector3& origin, const engine::Vector3& size, const engine::Color& color);

} // namespace Velmora::GizmosExt
