/*
 * Turns the bytes of a glTF model into one MeshData. Load reads the file and hands its bytes to
 * Parse, which checks the JSON's nesting and the size before tinygltf builds its model, then lets
 * a Merger walk the node tree from each root. The Merger appends every triangle primitive to a
 * single growing MeshData, and its Reader is the way accessor data gets out of the buffers, with
 * bounds checked first. Failures travel as a false return with the reason in one shared error
 * string, and the partly filled mesh is then dropped. Within a primitive the order matters:
 * vertices go in first, then indices, blend shapes, colours and joints, which all count from where
 * those vertices begin.
 */
#include "engine/render/GltfModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace engine {
namespace {

constexpr int Triangles = 4; // glTF primitive mode

// What one model may make of itself (see GltfModel.h): nodes listed many times multiply their meshes.
constexpr std::size_t MaxFileBytes = 64u << 20;
// Applies to the JSON text only; the node tree and the joint chains are held to their own literal
// 64 in Merger.
constexpr int MaxModelNesting = 64;
// Counts placements, not nodes: if each node lists the next one twice, 14 levels already make 1 +
// 2 + ... + 8192 = 16383 visits.
constexpr std::size_t MaxNodeInstances = 10000;
constexpr std::size_t MaxVertices = 1u << 20;
constexpr std::size_t MaxIndices = 3u << 20;
constexpr std::size_t MaxBlendShapes = 64;
// The tighter limit for models with many shapes: at 64 shapes it leaves room for 65,536 vertices,
// well under MaxVertices.
constexpr std::size_t MaxShapeVertices = 4u << 20; // blend shapes x vertices
// Tested on each axis separately, after the node transform. The error text in Merger::Mesh spells
// the number out, so change both together.
constexpr float MaxCoordinate = 1e6f;

// How deep arrays and objects nest in JSON text, strings skipped; stops counting once past `limit`
// (tinygltf turns the parsed JSON into its values recursively, once a level: a file of nested
// brackets overflows the stack).
int JsonNesting(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so the \" inside a string does not end it and a
            // bracket after it is still not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // `[{"a":[1]}]` gives 3: the outer array, the object and the inner array.
            deepest = std::max(deepest, ++depth);
            // With a limit of 64 this returns 65 at the first bracket too many, which is all the
            // caller compares against.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The JSON chunk of a .glb (header: magic, version, length; then the chunk's length and type), or the
// whole text of a .gltf.
std::string_view JsonText(const std::vector<unsigned char>& bytes, bool binary) {
    // The result is a view into `bytes`, not a copy, so it is valid only while the vector lives
    // unchanged.
    const auto* chars = reinterpret_cast<const char*>(bytes.data());
    if (!binary) return {chars, bytes.size()};
    // 20 bytes are the 12-byte header plus the chunk's own 8. Anything shorter yields empty text,
    // whose nesting is 0, and is left for the loader to refuse.
    if (bytes.size() < 20) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 12, 4);
    // The stated length comes from the file, so it is cut to the bytes present: a chunk claiming
    // 500 bytes in a 220-byte file gives a view of 200.
    return {chars + 20, std::min<std::size_t>(length, bytes.size() - 20)};
}

// Has the signature of tinygltf's whole-file callback, so Load can call it for the model itself
// and the loader for each buffer file beside it. The cap holds for each file on its own, not for
// their sum.
bool ReadCapped(std::vector<unsigned char>* out, std::string* err, const std::string& path, void*) {
    std::error_code ec;
    // The size is asked for before reading, so an oversized file never reaches memory; the
    // error_code form reports a missing file without throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxFileBytes) {
        if (err) *err += "'" + path + "' is missing or larger than " + std::to_string(MaxFileBytes >> 20) + " MiB";
        return false;
    }
    return tinygltf::ReadWholeFile(out, err, path, nullptr);
}

// Only the characters of `name` are lowered, so `suffix` must be given in lower case: "Hoop.GLB"
// ends with ".glb", but nothing ends with ".GLB".
bool EndsWith(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

// Images are not used: skip decoding them.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // True lets the load go on; false would make the loader reject the whole model over an image
    // nobody reads.
    return true;
}

// Copies accessor data out of the model's buffers into plain vectors. It holds references only, so
// the model and the error string must outlive it, and its const methods still write `error`
// through Fail.
struct Reader {
    const tinygltf::Model& model;
    std::string& error;

    // The accessor's elements as floats (`width` per element); false with `error` set otherwise.
    bool Floats(int index, int width, std::vector<float>& out, const char* what) const {
        // Indices come straight from the file, and -1 is tinygltf's mark for an absent one, so
        // both ends are checked before the cast to an unsigned type.
        if (index < 0 || index >= static_cast<int>(model.accessors.size()))
            return Fail(std::string(what) + ": accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        // Only true floats pass: texture coordinates, weights or colours stored as normalised
        // integers are refused, not converted.
        if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != width)
            return Fail(std::string(what) + ": expected " + std::to_string(width) + " floats per element");
        const unsigned char* base = nullptr;
        std::size_t stride = 0;
        if (!Bytes(a, static_cast<std::size_t>(width) * sizeof(float), base, stride, what)) return false;
        // Sized only after Bytes has shown that `count` elements fit in the buffer, so an absurd
        // count in the file cannot ask for a huge allocation.
        out.resize(a.count * static_cast<std::size_t>(width));
        // Copied element by element because interleaved data leaves gaps between elements; `out`
        // ends up tightly packed. memcpy also copes with a source that is not aligned for floats.
        for (std::size_t i = 0; i < a.count; ++i)
            std::memcpy(&out[i * static_cast<std::size_t>(width)], base + i * stride, static_cast<std::size_t>(width) * sizeof(float));
        // NaN and infinity stop here, so later arithmetic starts from finite numbers. The reported
        // element is the index divided by the width: float 7 of a 3-wide accessor is in element 2.
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!std::isfinite(out[i]))
                return Fail(std::string(what) + ": element " + std::to_string(i / static_cast<std::size_t>(width)) +
                            " is not a finite number");
        return true;
    }

    // Widens 1, 2 or 4-byte indices to 32 bits. The values are not compared with the vertex count
    // here; Mesh does that, since only it knows the count.
    bool Indices(int index, std::vector<std::uint32_t>& out) const {
        if (index < 0 || index >= static_cast<int>(model.accessors.size()))
            return Fail("indices: accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        std::size_t size = 0;
        switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: size = 1; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: size = 2; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: size = 4; break;
        default: return Fail("indices: not unsigned integers");
        }
        const unsigned char* base = nullptr;
        std::size_t stride = 0;
        if (!Bytes(a, size, base, stride, "indices")) return false;
        out.resize(a.count);
        for (std::size_t i = 0; i < a.count; ++i) {
            const unsigned char* p = base + i * stride;
            // glTF data is little-endian, so the two bytes 0x34 0x12 become 0x1234.
            if (size == 1) out[i] = *p;
            else if (size == 2) out[i] = static_cast<std::uint32_t>(p[0] | (p[1] << 8));
            else std::memcpy(&out[i], p, 4);
        }
        return true;
    }

    // Joint indices, four per vertex, as unsigned bytes or shorts.
    bool Joints(int index, std::vector<std::uint32_t>& out) const {
        if (index < 0 || index >= static_cast<int>(model.accessors.size()))
            return Fail("JOINTS_0: accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        // Zero stands for any other component type and is refused by the next check.
        const std::size_t size = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                                 : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                                                                                             : 0;
        if (!size || a.type != TINYGLTF_TYPE_VEC4) return Fail("JOINTS_0: expected four unsigned bytes or shorts per element");
        const unsigned char* base = nullptr;
        std::size_t stride = 0;
        if (!Bytes(a, size * 4, base, stride, "JOINTS_0")) return false;
        out.resize(a.count * 4);
        for (std::size_t i = 0; i < a.count; ++i)
            for (std::size_t k = 0; k < 4; ++k) {
                // Vertex i starts at i * stride and its joint k lies k * size further: with shorts
                // and a stride of 8, joint 2 of vertex 1 is at byte 12.
                const unsigned char* p = base + i * stride + k * size;
                out[i * 4 + k] = size == 1 ? *p : static_cast<std::uint32_t>(p[0] | (p[1] << 8));
            }
        return true;
    }

    // Where the accessor's elements start and how far apart they are, checked against the buffer.
    bool Bytes(const tinygltf::Accessor& a, std::size_t element, const unsigned char*& base, std::size_t& stride,
               const char* what) const {
        // A sparse accessor overrides some elements from a second place; reading just its base
        // would give wrong values silently, so it is refused.
        if (a.sparse.isSparse) return Fail(std::string(what) + ": sparse accessors are not read");
        if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size()))
            return Fail(std::string(what) + ": no buffer view");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
            return Fail(std::string(what) + ": no buffer");
        const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
        // A byteStride of 0 means tightly packed, so the step is the element itself. After this
        // `stride` is not zero, which the division below relies on.
        stride = view.byteStride ? view.byteStride : element;
        if (stride < element) return Fail(std::string(what) + ": its byteStride is smaller than an element");
        // Every step checked on its own: offsets and counts come from the file and may be near 2^64.
        const std::size_t size = buffer.data.size();
        // Compares by subtracting from sizes already known to be larger, since a sum such as
        // byteOffset + byteLength could wrap round and look small.
        if (view.byteOffset > size || view.byteLength > size - view.byteOffset || a.byteOffset > view.byteLength)
            return Fail(std::string(what) + ": runs past the end of its buffer");
        const std::size_t room = view.byteLength - a.byteOffset;
        const std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a full stride. With element 12, stride 16
        // and room 44, (44 - 12) / 16 = 2, so three elements fit, the last at 32 to 44; with room
        // 43 only two do. An accessor with no elements passes.
        if (a.count && (element > room || a.count - 1 > (room - element) / stride))
            return Fail(std::string(what) + ": runs past the end of its buffer");
        // Points into the model's own buffer and is valid only as long as that buffer is
        // untouched.
        base = buffer.data.data() + start;
        return true;
    }

    // Returns false so that callers can report and leave in one statement; the new message
    // replaces any earlier one.
    bool Fail(std::string message) const {
        error = std::move(message);
        return false;
    }
};

// The node's transform relative to its parent. A full matrix wins over separate parts; otherwise
// the parts multiply as translation * rotation * scale, so a point is scaled first and moved last.
// Absent parts count as identity.
Matrix4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 m;
        float* out = glm::value_ptr(m);
        // Both glTF and glm keep matrices column by column, so the 16 numbers copy across without
        // a transpose.
        for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return m;
    }
    Matrix4 m(1);
    if (node.translation.size() == 3)
        m = glm::translate(m, Vector3(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                                      static_cast<float>(node.translation[2])));
    // glTF stores a rotation as x, y, z, w while the constructor takes w first, hence element 3 in
    // front.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                       static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3)
        m = glm::scale(m, Vector3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                                  static_cast<float>(node.scale[2])));
    return m;
}

std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
    std::vector<std::string> names;
    if (!mesh.extras.IsObject() || !mesh.extras.Has("targetNames")) return names;
    const tinygltf::Value& list = mesh.extras.Get("targetNames");
    // An entry that is not a string becomes an empty name instead of being skipped, so later names
    // stay at their target's index: ["Smile", 3, "Blink"] still gives "Blink" to target 2, and
    // Targets names the middle one "Shape1".
    for (std::size_t i = 0; i < list.ArrayLen(); ++i)
        names.push_back(list.Get(static_cast<int>(i)).IsString() ? list.Get(static_cast<int>(i)).Get<std::string>() : "");
    return names;
}

// Walks nodes and accumulates their meshes into `_data`. Once a method has returned false the data
// may be half filled, and the caller must drop the whole Merger.
class Merger {
public:
    Merger(const tinygltf::Model& model, std::string& error) : _model(model), _read{model, error} {}

    // Visits a node and then its children, depth first, passing down the accumulated transform. A
    // node reached by two parents is added once for each.
    bool Node(int index, const Matrix4& parent, int depth) {
        if (index < 0 || index >= static_cast<int>(_model.nodes.size())) return _read.Fail("node " + std::to_string(index) + " does not exist");
        // Also ends the recursion when a node is its own descendant, which would otherwise run
        // until the stack overflows.
        if (depth > 64) return _read.Fail("nodes nest deeper than 64 levels");
        if (++_instances > MaxNodeInstances)
            return _read.Fail("its nodes are placed more than " + std::to_string(MaxNodeInstances) + " times");
        const tinygltf::Node& node = _model.nodes[static_cast<std::size_t>(index)];
        const Matrix4 world = parent * NodeMatrix(node);
        if (node.mesh >= 0) {
            if (node.mesh >= static_cast<int>(_model.meshes.size())) return _read.Fail("node '" + node.name + "' names a missing mesh");
            // A skinned mesh lies in its bind space: its node's placement does not apply.
            if (node.skin >= 0 && !Skin(node)) return false;
            // Set before Mesh, because Extras reads it to decide whether this node's primitives
            // must carry joints.
            _skinned = node.skin >= 0;
            if (!Mesh(_model.meshes[static_cast<std::size_t>(node.mesh)], _skinned ? Matrix4(1) : world)) return false;
        }
        // Children get `world` even below a skinned node; only the skinned mesh itself ignores it.
        for (int child : node.children)
            if (!Node(child, world, depth + 1)) return false;
        return true;
    }

    // Moves the mesh out, so call it once, after the last Node.
    MeshData Take() { return std::move(_data); }

private:
    bool Mesh(const tinygltf::Mesh& mesh, const Matrix4& world) {
        const std::vector<std::string> names = TargetNames(mesh);
        // Normals need the inverse transpose to stay perpendicular under uneven scale. Stretching
        // x by 2 turns a surface direction (1, -1, 0) into (2, -1, 0); its normal (1, 1, 0) must
        // become (0.5, 1, 0), not (2, 1, 0).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // -1 is what a tinygltf primitive holds when no mode was set, and glTF's default is
            // triangles.
            if (primitive.mode != Triangles && primitive.mode != -1) continue; // points and lines are not drawn
            auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) return _read.Fail("mesh '" + mesh.name + "': a primitive without POSITION");
            std::vector<float> positions, normals, uvs;
            if (!_read.Floats(position->second, 3, positions, "POSITION")) return false;
            const std::size_t count = positions.size() / 3;
            if (auto n = primitive.attributes.find("NORMAL"); n != primitive.attributes.end())
                if (!_read.Floats(n->second, 3, normals, "NORMAL")) return false;
            if (auto t = primitive.attributes.find("TEXCOORD_0"); t != primitive.attributes.end())
                if (!_read.Floats(t->second, 2, uvs, "TEXCOORD_0")) return false;
            // The subtraction cannot wrap, because this same check keeps the total from ever
            // passing MaxVertices.
            if (count > MaxVertices - _data.vertices.size())
                return _read.Fail("more than " + std::to_string(MaxVertices) + " vertices in all");
            if (primitive.targets.size() > MaxBlendShapes)
                return _read.Fail("mesh '" + mesh.name + "': more than " + std::to_string(MaxBlendShapes) + " morph targets");
            // Taken before the vertices are added: file indices start at 0 in each primitive, so
            // with 100 vertices already merged, index 3 becomes 103.
            const auto base = static_cast<std::uint32_t>(_data.vertices.size());
            for (std::size_t i = 0; i < count; ++i) {
                MeshVertex v;
                v.position = Vector3(world * Vector4(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2], 1));
                // Written as "not within" so that NaN fails too: finite inputs can still overflow
                // once multiplied by the node's matrix.
                if (!(glm::all(glm::lessThanEqual(glm::abs(v.position), Vector3(MaxCoordinate)))))
                    return _read.Fail("mesh '" + mesh.name + "': vertex " + std::to_string(i) +
                                      " is not a finite position within 1000000 of the origin");
                // If NORMAL is absent or shorter than POSITION, the remaining vertices keep
                // MeshVertex's default normal, straight up; texture coordinates fall back to zero
                // in the same way.
                if (normals.size() >= (i + 1) * 3)
                    v.normal = math::Normalize(normalMatrix * Vector3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
                if (uvs.size() >= (i + 1) * 2) v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
                _data.vertices.push_back(v);
            }
            std::vector<std::uint32_t> indices;
            if (primitive.indices >= 0) {
                if (!_read.Indices(primitive.indices, indices)) return false;
            } else {
                // Without an index accessor the vertices are used in the order they are stored.
                for (std::uint32_t i = 0; i < count; ++i) indices.push_back(i);
            }
            if (indices.size() > MaxIndices - _data.indices.size())
                return _read.Fail("more than " + std::to_string(MaxIndices) + " indices in all");
            for (std::uint32_t i : indices) {
                // Tested against this primitive's own count before `base` is added; otherwise a
                // bad index could land on a vertex of another primitive unnoticed.
                if (i >= count) return _read.Fail("mesh '" + mesh.name + "': an index past its vertices");
                _data.indices.push_back(base + i);
            }
            // Both calls need this primitive's vertices in place already: Targets takes the new
            // total from them and Extras writes into them.
            if (!Targets(primitive, names, world, normalMatrix, count)) return false;
            if (!Extras(primitive, mesh, base, count)) return false;
        }
        return true;
    }

    // Morph targets of a primitive land in the shapes of the same index; vertices of primitives
    // without them keep zero offsets.
    bool Targets(const tinygltf::Primitive& primitive, const std::vector<std::string>& names, const Matrix4& world,
                 const glm::mat3& normalMatrix, std::size_t count) {
        // Offsets are differences between positions, so they take the node's rotation and scale
        // but not its translation.
        const glm::mat3 linear(world);
        for (std::size_t t = 0; t < primitive.targets.size(); ++t) {
            // Shapes are made on first need and shared by index across the model, so the first
            // primitive to reach index t decides its name.
            if (_data.blendShapes.size() <= t) {
                BlendShape shape;
                shape.name = t < names.size() && !names[t].empty() ? names[t] : "Shape" + std::to_string(t);
                _data.blendShapes.push_back(std::move(shape));
            }
        }
        const std::size_t total = _data.vertices.size();
        // Checked before the offsets are filled in. Earlier limits allow at most 64 shapes and
        // 2^20 vertices, so the product is at most 2^26 and cannot overflow.
        if (_data.blendShapes.size() * total > MaxShapeVertices)
            return _read.Fail("its blend shapes hold more than " + std::to_string(MaxShapeVertices) + " vertices in all");
        // Runs over all shapes, not just this primitive's, so that each shape's positions stay as
        // long as the vertex list.
        for (std::size_t t = 0; t < _data.blendShapes.size(); ++t) {
            BlendShape& shape = _data.blendShapes[t];
            const bool has = t < primitive.targets.size();
            std::vector<float> deltas, normalDeltas;
            if (has) {
                const auto& target = primitive.targets[t];
                if (auto p = target.find("POSITION"); p != target.end())
                    if (!_read.Floats(p->second, 3, deltas, "morph target POSITION")) return false;
                if (auto n = target.find("NORMAL"); n != target.end())
                    if (!_read.Floats(n->second, 3, normalDeltas, "morph target NORMAL")) return false;
            }
            // Fills in zeros for vertices that came before the shape existed. If 100 vertices were
            // merged without targets and this primitive adds 50, the list grows to 100 zeros and
            // then 50 offsets, 150 in all.
            shape.positions.resize(total - count, Vector3(0));
            for (std::size_t i = 0; i < count; ++i)
                shape.positions.push_back(deltas.size() >= (i + 1) * 3
                                              ? linear * Vector3(deltas[i * 3], deltas[i * 3 + 1], deltas[i * 3 + 2])
                                              : Vector3(0));
            // Normal offsets stay empty until some primitive supplies them; from then on every
            // primitive extends them, so the list is either empty or one entry per vertex.
            if (!normalDeltas.empty() || !shape.normals.empty()) {
                shape.normals.resize(total - count, Vector3(0));
                for (std::size_t i = 0; i < count; ++i)
                    shape.normals.push_back(normalDeltas.size() >= (i + 1) * 3
                                                ? normalMatrix * Vector3(normalDeltas[i * 3], normalDeltas[i * 3 + 1],
                                                                         normalDeltas[i * 3 + 2])
                                                : Vector3(0));
            }
        }
        return true;
    }

    // The model's one skin: joint names and inverse bind matrices.
    bool Skin(const tinygltf::Node& node) {
        if (node.skin >= static_cast<int>(_model.skins.size())) return _read.Fail("node '" + node.name + "' names a missing skin");
        // Vertices store joint numbers into one shared name list, and a second skin would number
        // its joints differently.
        if (_skin >= 0 && _skin != node.skin) return _read.Fail("node '" + node.name + "': more than one skin in the model");
        // Another node using the same skin finds it already read; reading again would append its
        // joints twice.
        if (_skin >= 0) return true;
        const tinygltf::Skin& skin = _model.skins[static_cast<std::size_t>(node.skin)];
        if (skin.joints.empty() || skin.joints.size() > MeshSkin::MaxJoints)
            return _read.Fail("skin '" + skin.name + "': " + std::to_string(skin.joints.size()) + " joints (1 to " +
                              std::to_string(MeshSkin::MaxJoints) + " are read)");
        MeshSkin& out = _data.skin;
        // The file's order is kept, because vertices name joints by their place in this list;
        // restPose and inverseBind follow the same order.
        for (int joint : skin.joints) {
            if (joint < 0 || joint >= static_cast<int>(_model.nodes.size()))
                return _read.Fail("skin '" + skin.name + "': joint node " + std::to_string(joint) + " does not exist");
            out.jointNames.push_back(_model.nodes[static_cast<std::size_t>(joint)].name);
        }
        // The pose the file places its joints in: what the mesh shows without a skeleton to follow.
        std::vector<int> parents(_model.nodes.size(), -1);
        // glTF nodes list only their children, so the links are turned round here to let each
        // joint climb to its root.
        for (std::size_t n = 0; n < _model.nodes.size(); ++n)
            for (int c : _model.nodes[n].children)
                if (c >= 0 && c < static_cast<int>(parents.size())) parents[static_cast<std::size_t>(c)] = static_cast<int>(n);
        for (int joint : skin.joints) {
            Matrix4 world(1);
            int depth = 0;
            // Each ancestor multiplies from the left, giving root * ... * parent * joint. The
            // depth limit also stops the climb when the parent links form a ring.
            for (int n = joint; n >= 0 && depth <= 64; n = parents[static_cast<std::size_t>(n)], ++depth)
                world = NodeMatrix(_model.nodes[static_cast<std::size_t>(n)]) * world;
            if (depth > 64) return _read.Fail("skin '" + skin.name + "': joints nest deeper than 64 levels");
            out.restPose.push_back(world);
        }
        // Identity matrices stand when the file gives none.
        out.inverseBind.assign(skin.joints.size(), Matrix4(1));
        if (skin.inverseBindMatrices >= 0) {
            std::vector<float> matrices;
            if (!_read.Floats(skin.inverseBindMatrices, 16, matrices, "inverseBindMatrices")) return false;
            if (matrices.size() != skin.joints.size() * 16)
                return _read.Fail("skin '" + skin.name + "': inverseBindMatrices does not hold one matrix per joint");
            for (std::size_t j = 0; j < skin.joints.size(); ++j)
                std::memcpy(glm::value_ptr(out.inverseBind[j]), &matrices[j * 16], 16 * sizeof(float));
        }
        // Set last, so a skin counts as read only when all of it has been.
        _skin = node.skin;
        return true;
    }

    // Vertex colours and, on a skinned node, joints and weights of the vertices just added from `base`.
    bool Extras(const tinygltf::Primitive& primitive, const tinygltf::Mesh& mesh, std::uint32_t base, std::size_t count) {
        if (auto c = primitive.attributes.find("COLOR_0"); c != primitive.attributes.end()) {
            // Only picks 3 or 4 floats. A bad index falls to 4 here and is then refused by Floats
            // with a proper message.
            const int width = c->second >= 0 && c->second < static_cast<int>(_model.accessors.size()) &&
                                      _model.accessors[static_cast<std::size_t>(c->second)].type == TINYGLTF_TYPE_VEC3
                                  ? 3
                                  : 4;
            std::vector<float> colors;
            if (!_read.Floats(c->second, width, colors, "COLOR_0")) return false;
            // Vertices past the end of a shorter colour accessor keep the default white, which
            // leaves the material's colour unchanged.
            for (std::size_t i = 0; i < count && (i + 1) * static_cast<std::size_t>(width) <= colors.size(); ++i) {
                const float* p = &colors[i * static_cast<std::size_t>(width)];
                _data.vertices[base + i].color = {p[0], p[1], p[2], width == 4 ? p[3] : 1.0f};
            }
        }
        const bool hasJoints = primitive.attributes.count("JOINTS_0") > 0;
        if (!_skinned) {
            if (hasJoints) return _read.Fail("mesh '" + mesh.name + "': JOINTS_0 on a node without a skin");
            // Refuses an unskinned mesh that follows a skinned one; the check on `skin.joints`
            // below catches the opposite order. Together they keep joints and weights at one entry
            // per vertex.
            if (_skin >= 0) return _read.Fail("mesh '" + mesh.name + "': a mesh without a skin in a skinned model");
            return true;
        }
        auto weights = primitive.attributes.find("WEIGHTS_0");
        if (!hasJoints || weights == primitive.attributes.end())
            return _read.Fail("mesh '" + mesh.name + "': a skinned primitive without JOINTS_0 and WEIGHTS_0");
        std::vector<std::uint32_t> joints;
        std::vector<float> w;
        if (!_read.Joints(primitive.attributes.at("JOINTS_0"), joints) || !_read.Floats(weights->second, 4, w, "WEIGHTS_0"))
            return false;
        // Unlike normals or colours, joints have no usable default, so a short accessor is an
        // error.
        if (joints.size() < count * 4 || w.size() < count * 4)
            return _read.Fail("mesh '" + mesh.name + "': JOINTS_0 or WEIGHTS_0 has fewer elements than POSITION");
        MeshSkin& skin = _data.skin;
        if (skin.joints.size() != base) // vertices of an unskinned mesh came first
            return _read.Fail("mesh '" + mesh.name + "': a skinned mesh beside meshes without a skin");
        for (std::size_t i = 0; i < count; ++i) {
            Vector4 j, weight;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t joint = joints[i * 4 + static_cast<std::size_t>(k)];
                // Applies to all four slots, including those whose weight is zero, so no stored
                // joint number points past the skin's list.
                if (joint >= skin.jointNames.size())
                    return _read.Fail("mesh '" + mesh.name + "': vertex " + std::to_string(i) + " names joint " +
                                      std::to_string(joint) + " of " + std::to_string(skin.jointNames.size()));
                j[k] = static_cast<float>(joint);
                weight[k] = w[i * 4 + static_cast<std::size_t>(k)];
            }
            const float sum = weight.x + weight.y + weight.z + weight.w;
            // Guards the division below. Weights of 0.5, 0.5, 0.5, 0.5 sum to 2 and are stored as
            // 0.25 each; a sum near zero could not be scaled to 1.
            if (!(sum > 1e-6f)) return _read.Fail("mesh '" + mesh.name + "': vertex " + std::to_string(i) + " has no weight");
            skin.joints.push_back(j);
            skin.weights.push_back(weight / sum);
        }
        return true;
    }

    const tinygltf::Model& _model;
    Reader _read;
    MeshData _data;
    std::size_t _instances = 0;
    int _skin = -1;        // the model's skin, once a skinned node is met
    bool _skinned = false; // the node being read has the skin
};

} // namespace

// Judges by the name alone and does not touch the disk.
bool GltfModel::IsModelName(std::string_view name) { return EndsWith(name, ".gltf") || EndsWith(name, ".glb"); }

std::optional<MeshData> GltfModel::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Folders are turned away here as well as missing files.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "the file does not exist";
        return std::nullopt;
    }
    std::vector<unsigned char> bytes;
    if (!ReadCapped(&bytes, &error, file.string(), nullptr)) return std::nullopt;
    // The file's own folder is passed on so that buffers named relative to the model are found
    // beside it.
    return Parse(bytes, EndsWith(file.string(), ".glb"), file.parent_path(), error);
}

std::optional<MeshData> GltfModel::Parse(const std::vector<unsigned char>& bytes, bool binary,
                                         const std::filesystem::path& folder, std::string& error) {
    // Must come before the loader sees the bytes, since it is the loader's recursion this
    // protects.
    if (JsonNesting(JsonText(bytes, binary), MaxModelNesting) > MaxModelNesting) {
        error = "its JSON nests deeper than " + std::to_string(MaxModelNesting) + " levels";
        return std::nullopt;
    }
    if (bytes.size() > MaxFileBytes) {
        error = "larger than " + std::to_string(MaxFileBytes >> 20) + " MiB";
        return std::nullopt;
    }
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(IgnoreImage, nullptr);
    // Puts ReadCapped in place of the default reader, so neighbouring buffer files meet the same
    // size limit as the model.
    loader.SetFsCallbacks({tinygltf::FileExists, tinygltf::ExpandFilePath, ReadCapped, tinygltf::WriteWholeFile, nullptr});
    std::string warning;
    // The size check above guarantees that this narrowing loses nothing.
    const auto length = static_cast<unsigned int>(bytes.size());
    bool ok = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), length, folder.string())
                     : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                  length, folder.string());
    if (!ok) {
        if (error.empty()) error = "not a readable glTF file";
        return std::nullopt;
    }
    // Drops anything the loader wrote while succeeding, so text left in `error` afterwards comes
    // from the merge.
    error.clear();
    Merger merger(model, error);
    if (!model.scenes.empty()) {
        // defaultScene is -1 when the file names none; that, or a number out of range, falls back
        // to the first scene.
        const std::size_t scene = model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
                                      ? static_cast<std::size_t>(model.defaultScene)
                                      : 0;
        for (int root : model.scenes[scene].nodes)
            if (!merger.Node(root, Matrix4(1), 0)) return std::nullopt;
    } else {
        // No scene: every node that is nobody's child is a root.
        std::vector<bool> child(model.nodes.size(), false);
        for (const tinygltf::Node& node : model.nodes)
            for (int c : node.children)
                if (c >= 0 && c < static_cast<int>(child.size())) child[static_cast<std::size_t>(c)] = true;
        // Starting from a child as well would add its meshes twice, the second time without its
        // parent's transform.
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            if (!child[i] && !merger.Node(static_cast<int>(i), Matrix4(1), 0)) return std::nullopt;
    }
    MeshData data = merger.Take();
    // Reached when the file parsed well but had nothing to draw, for instance only points and
    // lines, or nodes without meshes.
    if (data.indices.empty()) {
        error = "it holds no triangles";
        return std::nullopt;
    }
    // Done once at the end, when all vertices are in their final place.
    data.ComputeBounds();
    return data;
}

} // namespace engine
