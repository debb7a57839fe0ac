#pragma once
// Meshes made by code and named in data (MeshRenderer.mesh): "Sphere", "Capsule", "Box" (or "Cube"),
// "Cylinder", "Cone", "Torus", "Plane", "RoundedBox" and "Quad"; names ignore case. Every primitive
// fits a unit size (a box of 1x1x1, a sphere of diameter 1, a capsule 1 wide and 2 tall, a plane 10x10
// facing +Y, a quad 1x1 facing -Z) centred on its origin, so the object's scale sizes it.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

class PrimitiveMesh {
public:
    // Detail 0 is the full mesh; 1 and 2 have fewer segments around (12 and 8 instead of 16) for round
    // shapes drawn small. Null for an unknown name.
    static constexpr int DetailLevels = 3;
    static std::optional<MeshData> Build(std::string_view name, int detail = 0);
    // Whether the coarser levels differ from the full mesh and are worth drawing far away: the sphere
    // and the capsule (a cylinder's or cone's flat faces show their corners, the torus is the hoop's).
    static bool HasDetailLevels(std::string_view name);
    static int SegmentsAround(int detail);
    static const std::vector<std::string_view>& Names();
};

} // namespace engine
