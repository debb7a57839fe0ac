/*
 * Both accessors check the signed index before casting it to size_t, so adding a point needs
 * SetPositionCount first.
 */
#include "engine/effects/LineRenderer.h"

namespace engine {

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3(0);
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

} // namespace engine
