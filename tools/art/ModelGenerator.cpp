// velmora_models OUTPUT_FOLDER: builds the game's model files from code and writes them as glTF 2.0
// (buffers embedded) under OUTPUT_FOLDER (data/models). Sizes are in metres, +Y up.
//
//   Hoop.gltf — the basket's rim, a ring of 0.26 m radius in the XZ plane, with one blend shape,
//               "Wobble": the ring stretched sideways, squeezed front to back and its front edge
//               dipped, as when a ball has just dropped through.
//   Characters/<Look>.gltf — the characters, skinned to the skeleton's bones (CharacterModels.h).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "GltfBuffers.h"

#include "CharacterModels.h"

namespace {

constexpr float Pi = 3.14159265358979f;

// Three packed floats and nothing else: Vectors copies arrays of these byte for byte into the
// buffer as glTF VEC3 data, so an extra member or padding would break the layout.
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// One mesh as parallel arrays: entry k of positions, normals and each target belongs to vertex k,
// and its texture coordinates are uvs[2k] and uvs[2k + 1]. targets and targetNames must be filled
// in the same order, as Write pairs them by position.
struct Geometry {
    std::vector<Vec3> positions, normals;
    std::vector<float> uvs;
    std::vector<std::uint16_t> indices;
    std::vector<std::vector<Vec3>> targets; // position offsets per blend shape
    std::vector<std::string> targetNames;
};

// A torus around +Y: `rings` steps around the ring, `sides` around the tube.
Geometry Ring(float major, float minor, int rings, int sides) {
    Geometry g;
    // Both loops include their last step, so the closing vertices repeat the first ones in place
    // but carry a texture coordinate of 1 instead of 0. Sharing them would squeeze the whole
    // texture backwards into the last strip.
    for (int i = 0; i <= rings; ++i) {
        float phi = static_cast<float>(i) / static_cast<float>(rings) * 2 * Pi;
        for (int j = 0; j <= sides; ++j) {
            float theta = static_cast<float>(j) / static_cast<float>(sides) * 2 * Pi;
            float r = major + minor * std::cos(theta);
            g.positions.push_back({r * std::sin(phi), minor * std::sin(theta), r * std::cos(phi)});
            // Already unit length, since it is the direction from the tube's centre line to the
            // vertex.
            g.normals.push_back({std::cos(theta) * std::sin(phi), std::sin(theta), std::cos(theta) * std::cos(phi)});
            g.uvs.push_back(static_cast<float>(i) / static_cast<float>(rings));
            g.uvs.push_back(static_cast<float>(j) / static_cast<float>(sides));
        }
    }
    // Vertices lie ring step by ring step. With 10 sides a row is 11 long, so the quad at i = 1, j
    // = 2 has corners a = 13, b = 14, c = 24 and d = 25.
    const int row = sides + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            // Indices are 16-bit, so (rings + 1) * (sides + 1) has to stay within that range; the
            // hoop's 41 * 11 gives 451.
            auto a = static_cast<std::uint16_t>(i * row + j), b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(a + row), d = static_cast<std::uint16_t>(c + 1);
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d}); // counter-clockwise from outside
        }
    return g;
}

// Stores offsets from the rest shape, not moved positions. With major 0.26 the point (0, 0, 0.26)
// gets (0, -0.07, -0.0416) and (0.26, 0, 0) gets (0.0572, 0, 0). Squaring `front` lets the dip
// start smoothly from the middle, and the back half keeps its height.
void AddWobble(Geometry& g, float major) {
    std::vector<Vec3> offsets;
    for (const Vec3& p : g.positions) {
        float front = std::max(0.0f, p.z / major); // 0 at the back (the backboard side), 1 at the front
        offsets.push_back({p.x * 0.22f, -0.07f * front * front, -p.z * 0.16f});
    }
    g.targets.push_back(std::move(offsets));
    g.targetNames.push_back("Wobble");
}

using gltf_buffers::Accessor;
using gltf_buffers::View;

// Returns the accessor's index. With `bounds` set, `values` must not be empty, because the search
// starts from its first element.
int Vectors(tinygltf::Model& model, const std::vector<Vec3>& values, bool bounds) {
    int view = View(model, values.data(), values.size() * sizeof(Vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
    int index = Accessor(model, view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, values.size());
    if (bounds) { // required for positions
        Vec3 lo = values.front(), hi = values.front();
        for (const Vec3& v : values) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        // back() is the accessor appended just above, so nothing may add another in between.
        model.accessors.back().minValues = {lo.x, lo.y, lo.z};
        model.accessors.back().maxValues = {hi.x, hi.y, hi.z};
    }
    return index;
}

bool Write(const Geometry& g, const std::string& name, const std::filesystem::path& file) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "velmora_models";
    // View appends to buffers[0], so the buffer has to exist before the first array is written.
    model.buffers.emplace_back();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = Vectors(model, g.positions, true);
    primitive.attributes["NORMAL"] = Vectors(model, g.normals, false);
    int uvView = View(model, g.uvs.data(), g.uvs.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["TEXCOORD_0"] =
        Accessor(model, uvView, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, g.uvs.size() / 2);
    int indexView = View(model, g.indices.data(), g.indices.size() * sizeof(std::uint16_t),
                         TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    primitive.indices =
        Accessor(model, indexView, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, g.indices.size());
    // Blend shape offsets count as positions too, so they also need bounds.
    for (const auto& offsets : g.targets) primitive.targets.push_back({{"POSITION", Vectors(model, offsets, true)}});

    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    // glTF has no field of its own for blend shape names; the mesh's extras are the customary
    // place. Zero weights make the ring load in its rest shape.
    if (!g.targetNames.empty()) {
        tinygltf::Value::Array names;
        for (const std::string& n : g.targetNames) names.emplace_back(n);
        mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
        mesh.weights.assign(g.targetNames.size(), 0.0);
    }
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = name;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    // Opening a file for writing does not make its missing folders.
    std::filesystem::create_directories(file.parent_path());
    tinygltf::TinyGLTF writer;
    // The flags in order: images not embedded, buffers embedded, indented JSON, text rather than
    // binary.
    return writer.WriteGltfSceneToFile(&model, file.string(), false, true, true, false);
}

} // namespace

// Exits with 2 on wrong usage, 1 when a file cannot be written and 0 on success. The hoop comes
// first, so it stays on disk if a character then fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_models OUTPUT_FOLDER (data/models)\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // Shared by Ring and AddWobble: the dip is scaled by this radius and would be off if the two
    // differed.
    const float major = 0.26f;
    Geometry hoop = Ring(major, 0.028f, 40, 10);
    AddWobble(hoop, major);
    if (!Write(hoop, "Hoop", out / "Hoop.gltf")) {
        std::fprintf(stderr, "velmora_models: cannot write %s\n", (out / "Hoop.gltf").string().c_str());
        return 1;
    }
    std::printf("velmora_models: wrote %s\n", (out / "Hoop.gltf").string().c_str());
    std::string error;
    if (!characters::WriteAll(out, error)) {
        std::fprintf(stderr, "velmora_models: %s\n", error.c_str());
        return 1;
    }
    std::printf("velmora_models: wrote %zu characters under %s\n", characters::LookNames().size(),
                (out / "Characters").string().c_str());
    return 0;
}
