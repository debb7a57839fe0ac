#pragma once
// A mesh on the CPU: interleaved vertices (position, normal, texture coordinate) and triangle indices,
// plus its bounds in its own space, and its blend shapes (morph targets) if it has any. The renderer
// uploads it once per name.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
    Vector4 color{1}; // multiplies the material's colour
};

// A mesh bound to bones: per vertex up to four joints (indices into `jointNames`, as floats) and their
// weights (summing to 1); the joints are found by name among the objects of the skeleton that draws it.
struct MeshSkin {
    static constexpr std::size_t MaxJoints = 32; // the skinning shader's uniform array
    std::vector<std::string> jointNames;
    std::vector<Matrix4> inverseBind; // from the model's space to each joint's, at rest
    std::vector<Matrix4> restPose;    // each joint's placement as the file poses it, in the model's space
    std::vector<Vector4> joints;
    std::vector<Vector4> weights;

    bool Empty() const { return jointNames.empty(); }
};

// Offsets of every vertex (positions and normals) at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals; // empty when the shape leaves normals alone
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin{0};
    Vector3 boundsMax{0};
    std::vector<BlendShape> blendShapes;
    MeshSkin skin;

    void ComputeBounds();
    // Radius of the sphere around the bounds' centre that holds every vertex.
    float BoundingRadius() const;
    // Index of a blend shape by name, or -1.
    int BlendShapeIndex(const std::string& name) const;
    // The vertices with the shapes applied: `weights[i]` (0..1) scales shape i; missing weights are 0.
    void Blend(std::span<const float> weights, std::vector<MeshVertex>& out) const;
};

} // namespace engine
