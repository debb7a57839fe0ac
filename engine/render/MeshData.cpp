/*
 * Computes the data derived from a mesh: the box around its vertices, the radius that culling
 * needs, and a copy of the vertices deformed by blend shapes. BoundingRadius measures from the
 * centre of the stored bounds, so ComputeBounds has to run after the vertices change and before
 * the radius is asked for.
 */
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
    // A blend shape may push vertices out of the rest pose: culling must keep them.
    float reach = 0;
    for (const BlendShape& shape : blendShapes) {
        float longest = 0;
        for (const Vector3& d : shape.positions) longest = std::max(longest, glm::length(d));
        // The longest offsets add up because several shapes can push one vertex the same way; with
        // weights from 0 to 1 the sum is an upper limit.
        reach += longest;
    }
    return radius + reach;
}

int MeshData::BlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

void MeshData::Blend(std::span<const float> weights, std::vector<MeshVertex>& out) const {
    out = vertices;
    for (std::size_t s = 0; s < blendShapes.size() && s < weights.size(); ++s) {
        const float w = weights[s];
        if (w == 0) continue;
        const BlendShape& shape = blendShapes[s];
        for (std::size_t v = 0; v < out.size() && v < shape.positions.size(); ++v) out[v].position += shape.positions[v] * w;
        for (std::size_t v = 0; v < out.size() && v < shape.normals.size(); ++v) out[v].normal += shape.normals[v] * w;
    }
    // With no weights the normals are still the rest ones; otherwise the added offsets may have
    // changed their length.
    if (weights.empty()) return;
    for (MeshVertex& v : out) v.normal = math::Normalize(v.normal);
}

} // namespace engine
