#pragma once
// Meshes authored as glTF 2.0 files, named in data by their path under the data root
// (`"mesh": "models/Hoop.gltf"`; `.gltf` with embedded or neighbouring buffers, or `.glb`). Every
// triangle primitive of every mesh node of the default scene is merged into one mesh in the model's
// space (node transforms applied). Morph targets become blend shapes, named from the mesh's
// `extras.targetNames` (else "Shape0", "Shape1", ...). Materials, textures, skins and animations in
// the file are ignored: the MeshRenderer's materials colour the model. Internal to the render library.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

class GltfModel {
public:
    // True for a mesh name that is a model file (ends in ".gltf" or ".glb", any case).
    static bool IsModelName(std::string_view name);
    // The merged mesh, or null with `error` saying what is wrong (unreadable file, no triangles, an
    // attribute of a type we do not read).
    static std::optional<MeshData> Load(const std::filesystem::path& file, std::string& error);
};

} // namespace engine
