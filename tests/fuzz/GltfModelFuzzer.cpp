// A glTF model file (text, or binary when it starts with the "glTF" magic) through the model reader:
// any file is merged into a mesh or refused with a reason, and a mesh that comes out holds only what
// it can draw: every index names one of its vertices, every position is finite, every blend shape
// has one offset per vertex.

#include <cmath>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/GltfModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch{"gltf"}; // the folder relative buffer uris are read from: empty
    fuzz::SilenceLog();
    const std::vector<unsigned char> bytes(data, data + size);
    const bool binary = size >= 4 && std::memcmp(data, "glTF", 4) == 0;
    std::string error;
    const auto mesh = engine::GltfModel::Parse(bytes, binary, scratch.Dir(), error);
    if (!mesh) {
        if (error.empty()) fuzz::Broken("a refused model says no reason");
        return 0;
    }
    if (mesh->indices.empty()) fuzz::Broken("a model without triangles was accepted");
    for (std::uint32_t index : mesh->indices)
        if (index >= mesh->vertices.size()) fuzz::Broken("an index past the vertices");
    for (const auto& vertex : mesh->vertices)
        if (!std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y) || !std::isfinite(vertex.position.z))
            fuzz::Broken("a vertex that is not finite");
    for (const auto& shape : mesh->blendShapes)
        if (shape.positions.size() != mesh->vertices.size()) fuzz::Broken("a blend shape without an offset per vertex");
    return 0;
}
