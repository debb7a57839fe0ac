#pragma once
// Meshes authored as glTF 2.0 files, named in data by their path under the data root
// (`"mesh": "models/Hoop.gltf"`; `.gltf` with embedded or neighbouring buffers, or `.glb`). Every
// triangle primitive of every mesh node of the default scene is merged into one mesh in the model's
// space (node transforms applied). Morph targets become blend shapes, named from the mesh's
// `extras.targetNames` (else "Shape0", "Shape1", ...). Vertex colours (COLOR_0) are kept to multiply the
// renderer's material colour. A skinned mesh (its node has a skin; one skin per file) keeps its bind
// space, its joints' names, inverse bind matrices and the pose the file gives them, and four joints and
// weights per vertex (weights normalised); a mesh without a skin beside it is refused. Materials,
// textures and animations in the file are ignored. Internal to the render library.
//
// A model is content from outside: it is refused (never half-read) when its JSON nests deeper than 64
// levels, a file it reads is over 64 MiB, an accessor runs past its buffer, a float is not finite or a
// vertex lies farther than 1,000,000 from the origin, or it makes more than 10,000 node placements,
// 1,048,576 vertices, 3,145,728 indices, 64 morph targets or 4,194,304 blend-shape vertices.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

class GltfModel {
public:
    // True for a mesh name that is a model file (ends in ".gltf" or ".glb", any case).
    static bool IsModelName(std::string_view name);
    // The merged mesh, or null with `error` saying what is wrong (unreadable file, no triangles, an
    // attribute of a type we do not read).
    static std::optional<MeshData> Load(const std::filesystem::path& file, std::string& error);
    // The same from the file's bytes (`binary`: a .glb); buffers named by a relative uri are read from
    // `folder`.
    static std::optional<MeshData> Parse(const std::vector<unsigned char>& bytes, bool binary,
                                         const std::filesystem::path& folder, std::string& error);
};

} // namespace engine
