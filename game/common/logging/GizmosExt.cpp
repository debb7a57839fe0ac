/*
 * Draws a box as four gizmo lines from two opposite corner points, borrowing the gizmo colour for
 * the duration.
 */
#include "game/common/logging/GizmosExt.h"

#include "engine/debug/DebugLines.h"

namespace Velmora::GizmosExt {

void DrawBox(engine::DebugLines& lines, const engine::Vector3& origin, const engine::Vector3& size,
             const engine::Color& color) {
    engine::Color previous = lines.GizmoColor();
    lines.SetGizmoColor(color);
    engine::Vector3 min = origin - size * 0.5f, max = origin + size * 0.5f;
    // With size.z = 0 the lines outline a rectangle; with depth, top-min and bottom-max become
    // diagonals across the side faces.
    engine::Vector3 top{min.x, max.y, max.z}, bottom{max.x, min.y, min.z};
    lines.DrawGizmoLine(top, max);
    lines.DrawGizmoLine(top, min);
    lines.DrawGizmoLine(bottom, min);
    lines.DrawGizmoLine(bottom, max);
    lines.SetGizmoColor(previous);
}

} // namespace Velmora::GizmosExt
