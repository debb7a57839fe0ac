#pragma once
// A mesh on the CPU: interleaved vertices (position, normal, texture coordinate) and triangle indices,
// plus its bounds in its own space. The renderer uploads it once per name.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin{0};
    Vector3 boundsMax{0};

    void ComputeBounds();
    // Radius of the sphere around the bounds' centre that holds every vertex.
    float BoundingRadius() const;
};

} // namespace engine
