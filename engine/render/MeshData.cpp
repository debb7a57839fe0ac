#include "engine/render/MeshData.h"

#include <algorithm>

namespace engine {

void MeshData::ComputeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vector3(0);
        return;
    }
    boundsMin = boundsMax = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

float MeshData::BoundingRadius() const {
    Vector3 centre = (boundsMin + boundsMax) * 0.5f;
    float radius = 0;
    for (const MeshVertex& v : vertices) radius = std::max(radius, glm::length(v.position - centre));
    return radius;
}

} // namespace engine
