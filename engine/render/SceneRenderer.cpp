/*
 * Draws the loaded scenes with OpenGL. Draw first stores the camera's axes, planes and scale, then
 * Collect walks the objects and AddMesh turns visible renderers into draw items and shadow
 * casters; background, opaque items, transparent items, particles and ribbons follow in that
 * order. Meshes are uploaded on first use and cached by name, while joint palettes and blended
 * vertex buffers are pools handed out again each frame. DrawOverlay sends a single UI model
 * through the same path, using the camera and light the last Draw left behind.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/effects/Light.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GltfModel.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderReport.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// 16 + 4 + 4 floats, read as six vec4 attributes at locations 3 to 8. VertexLayout and DrawItems
// both depend on this split.
constexpr int InstanceFloats = 24; // model matrix, colour, params
// 3 + 2 + 4 + 1. DrawStrips gets its vertex count by dividing by this, so each vertex it writes
// must have exactly this many floats.
constexpr int StripFloats = 10;    // position, uv, colour, kind
constexpr int MaxBlobs = 24; // uBlobs in the mesh fragment shader
// A round primitive whose radius covers fewer pixels than these is drawn at detail 1 (12 segments
// around), 2 (8 around): their corners stay within about 0.6 pixel of the true outline, as the full
// mesh's do at 30 pixels.
constexpr float CoarserBelowPixels[PrimitiveMesh::DetailLevels - 1] = {18, 11};

// The longest axis of the matrix. Taking the largest keeps a bounding sphere around the whole mesh
// under uneven scale: (1, 2, 3) gives 3.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// An object as the breakdown names it: its parent's name without a trailing number, then its own
// ("Ball/Look" for every ball's look), so copies of one template add up.
std::string PartName(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    // A root object keeps its number: "Ball12" stays as it is, while "Look" below it becomes
    // "Ball/Look".
    if (!parent) return object.Name();
    std::string name = parent->GetSceneObject().Name();
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name + "/" + object.Name();
}

} // namespace

// One uploaded mesh with what culling and drawing need. The GL names are plain handles that the
// struct does not free, since placeholder copies and blended slots share some of them; the
// renderer's destructor decides which to delete.
struct SceneRenderer::GpuMesh {
    std::string name; // as the renderers name it
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    // With `radius`, a bounding sphere in the mesh's own space.
    Vector3 centre{0};
    float radius = 0;
    // Set on the placeholder box and on the copies that stand for meshes which failed to load.
    bool placeholder = false;
    std::shared_ptr<const MeshData> shapes; // kept on the CPU when the mesh has blend shapes
    // A round primitive's coarser levels (PrimitiveMesh detail 1, 2) and its radius around its axis.
    const GpuMesh* coarser[PrimitiveMesh::DetailLevels - 1] = {};
    float round = 0;
    // A skinned mesh: joints and weights in a buffer of their own, the joints' names and rest matrices.
    GLuint skinVbo = 0;
    // This list, inverseBind and restPose run in parallel: index j is the same joint in each, and
    // the same index is used in a palette.
    std::vector<std::string> jointNames;
    std::vector<Matrix4> inverseBind;
    std::vector<Matrix4> restPose; // joint matrices of the file's own pose
};

// One mesh instance waiting to be drawn. What differs freely inside an instanced call (world,
// color, desaturate) goes to the instance buffer; what needs its own GL state is part of Key.
struct SceneRenderer::DrawItem {
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    Vector4 texST{1, 1, 0, 0};
    GLenum depth = GL_LEQUAL;
    bool depthTest = true;
    bool unlit = false;
    int sortingOrder = 0;
    float distance = 0;
    Matrix4 world{1};
    Color color;
    float desaturate = 0;
    int palette = -1; // a skinned draw's joint matrices (never shared with another draw)
    const SceneObject* owner = nullptr; // for the breakdown

    // Items with equal keys can share one instanced call. A new field that needs a uniform,
    // texture or state change has to be added here, or DrawItems would draw it with the first
    // item's value. The sorting order comes first so that it also rules the opaque list.
    auto Key() const {
        return std::make_tuple(sortingOrder, palette, mesh, texture, texST.x, texST.y, texST.z, texST.w, depth,
                               depthTest, unlit);
    }
};

// On failure the shader still ends up holding a program, with the same vertex stage and the
// placeholder fragment stage, so callers draw as usual. False tells only that the intended program
// is not in use.
bool SceneRenderer::BuildProgram(GlShader& shader, const std::string& name, const char* vertex,
                                 const char* fragment, RenderReport& report) {
    std::string log;
    if (shader.Build(vertex, fragment, log)) return true;
    report.Once("shader:" + name, "Shader '" + name + "' does not compile; drawn with the magenta placeholder. " + log);
    std::string ignored;
    shader.Build(vertex, shaders::PlaceholderFragment, ignored);
    return false;
}

// Needs a current GL context. Everything made here lasts as long as the renderer; mesh buffers
// come later, when Mesh first meets a name.
SceneRenderer::SceneRenderer(std::filesystem::path dataRoot, RenderReport& report, TextureCache& textures)
    : _dataRoot(std::move(dataRoot)), _report(report), _textures(textures) {
    BuildProgram(_mesh, "Standard", shaders::MeshVertex, shaders::MeshFragment, report);
    BuildProgram(_skinnedMesh, "Skinned", shaders::SkinnedMeshVertex, shaders::MeshFragment, report);
    BuildProgram(_sky, "Sky", shaders::SkyVertex, shaders::SkyFragment, report);
    BuildProgram(_particle, "Particles", shaders::ParticleVertex, shaders::ParticleFragment, report);
    BuildProgram(_sprite, "Sprites", shaders::SpriteVertex, shaders::SpriteFragment, report);

    // One for the opaque list and one for the transparent list, so the second upload of a frame
    // does not replace data the first draws still read.
    glGenBuffers(2, _instanceBuffers);
    // The background uses no vertex attributes, but a core profile draws nothing without a vertex
    // array bound.
    glGenVertexArrays(1, &_emptyVao);

    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    // Corner order for a triangle strip: bottom left, bottom right, top left, top right.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenBuffers(1, &_particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, _particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &_particleInstances);
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstances);
    // Each particle is 8 floats: position and size in attribute 1, colour in attribute 2 from byte
    // 16. The divisor moves them on once per particle instead of once per corner. The pointers
    // remember the buffer bound now, so the instance buffer must be bound before this loop.
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>((a - 1) * 4 * sizeof(float))));
        glVertexAttribDivisor(a, 1);
    }

    glGenVertexArrays(1, &_stripVao);
    glBindVertexArray(_stripVao);
    glGenBuffers(1, &_stripBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _stripBuffer);
    // The strip's vertex array and buffer have to be bound at this point, as attribute pointers
    // are recorded against both.
    SetStripVertexLayout();
    glBindVertexArray(0);
}

// The GL context must still be current. Coarser detail levels are entries of _meshes under their
// own names, so the first loop frees them, and GpuMesh::coarser owns nothing.
SceneRenderer::~SceneRenderer() {
    for (auto& [name, mesh] : _meshes) {
        if (mesh->placeholder && name != "#placeholder") continue; // shares the placeholder's buffers
        glDeleteVertexArrays(1, &mesh->vao);
        glDeleteBuffers(1, &mesh->vbo);
        glDeleteBuffers(1, &mesh->ibo);
        if (mesh->skinVbo) glDeleteBuffers(1, &mesh->skinVbo);
    }
    for (auto& mesh : _blended) { // the index buffer is the source mesh's
        glDeleteVertexArrays(1, &mesh->vao);
        glDeleteBuffers(1, &mesh->vbo);
    }
    GLuint buffers[] = {_instanceBuffers[0], _instanceBuffers[1], _particleCorners, _particleInstances, _stripBuffer};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {_particleVao, _stripVao, _emptyVao};
    glDeleteVertexArrays(3, arrays);
}

namespace {

// Describes MeshVertex to the bound vertex array, reading from the bound array buffer; both must
// be bound by the caller.
void VertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    // The instance attributes are only switched on here. Their pointers depend on where a batch
    // starts, so DrawItems sets them before each draw.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
}

} // namespace

// Gives the cached mesh for a name, loading it on first use; `owner` serves only the error
// messages. A failed name is cached too, so a broken file is not read again every frame. The map
// holds the meshes by pointer, so returned addresses survive later insertions.
const SceneRenderer::GpuMesh* SceneRenderer::Mesh(const std::string& name, const SceneObject& owner) {
    if (auto it = _meshes.find(name); it != _meshes.end()) return it->second.get();
    std::optional<MeshData> data;
    std::string problem;
    if (GltfModel::IsModelName(name)) {
        data = GltfModel::Load(_dataRoot / name, problem);
        if (!data)
            problem = "MeshRenderer on '" + owner.Name() + "': model '" + name + "' cannot be loaded from '" +
                      (_dataRoot / name).string() + "' (" + problem + "); drawn as the magenta placeholder";
    } else {
        data = PrimitiveMesh::Build(name == "#placeholder" ? std::string_view("Box") : std::string_view(name));
        if (!data)
            problem = "MeshRenderer on '" + owner.Name() + "': unknown mesh '" + name +
                      "'; drawn as the magenta placeholder";
    }
    if (!data) {
        _report.Once("mesh:" + name, problem);
        // This goes one level deep at most, because the reserved name builds a box, which cannot
        // fail.
        const GpuMesh* box = Mesh("#placeholder", owner);
        // The copy has its own name for the breakdown but the box's GL handles, which is why the
        // destructor skips it.
        auto copy = std::make_unique<GpuMesh>(*box);
        copy->name = name;
        copy->placeholder = true;
        return _meshes.emplace(name, std::move(copy)).first->second.get();
    }
    std::unique_ptr<GpuMesh> mesh = Upload(*data);
    mesh->name = name;
    mesh->placeholder = name == "#placeholder";
    // Blended needs the vertices on the CPU. The data is moved away only now, after Upload has
    // read it, and must not be used below.
    if (!data->blendShapes.empty()) mesh->shapes = std::make_shared<const MeshData>(std::move(*data));
    // "Sphere" also uploads "Sphere@12" and "Sphere@8", stored as coarser[0] and coarser[1].
    if (!GltfModel::IsModelName(name) && PrimitiveMesh::HasDetailLevels(name))
        for (int detail = 1; detail < PrimitiveMesh::DetailLevels; ++detail) {
            std::unique_ptr<GpuMesh> level = Upload(*PrimitiveMesh::Build(name, detail));
            level->name = name + "@" + std::to_string(PrimitiveMesh::SegmentsAround(detail));
            // Taken before the pointer moves into the map; the move does not change the mesh's
            // address.
            mesh->coarser[detail - 1] = level.get();
            // The sphere and the capsule both have this radius around their axis, before scaling.
            mesh->round = 0.5f;
            _meshes.emplace(level->name, std::move(level));
        }
    return _meshes.emplace(name, std::move(mesh)).first->second.get();
}

// Copies the mesh into new GL buffers and records their layout in a new vertex array. It does not
// set the name or the placeholder flag, which are the caller's part.
std::unique_ptr<SceneRenderer::GpuMesh> SceneRenderer::Upload(const MeshData& data) {
    auto mesh = std::make_unique<GpuMesh>();
    glGenVertexArrays(1, &mesh->vao);
    glBindVertexArray(mesh->vao);
    glGenBuffers(1, &mesh->vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    VertexLayout();
    if (!data.skin.Empty()) {
        std::vector<float> skin;
        skin.reserve(data.vertices.size() * 8);
        for (std::size_t i = 0; i < data.vertices.size(); ++i) {
            // Vertices beyond the end of the skin lists follow joint 0 with full weight, so they
            // do not collapse to the origin.
            const Vector4 j = i < data.skin.joints.size() ? data.skin.joints[i] : Vector4(0);
            const Vector4 w = i < data.skin.weights.size() ? data.skin.weights[i] : Vector4(1, 0, 0, 0);
            skin.insert(skin.end(), {j.x, j.y, j.z, j.w, w.x, w.y, w.z, w.w});
        }
        glGenBuffers(1, &mesh->skinVbo);
        glBindBuffer(GL_ARRAY_BUFFER, mesh->skinVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(float)), skin.data(), GL_STATIC_DRAW);
        // Joints and weights are interleaved, 8 floats a vertex: attribute 10 starts at byte 0 and
        // attribute 11 at byte 16.
        for (GLuint a = 10; a <= 11; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                                  reinterpret_cast<const void*>(static_cast<std::uintptr_t>((a - 10) * 4 * sizeof(float))));
        }
        mesh->jointNames = data.skin.jointNames;
        mesh->inverseBind = data.skin.inverseBind;
        // Worked out once with the inverse bind matrix included, so Pose can copy these straight
        // into a palette when no bones are bound.
        for (std::size_t j = 0; j < data.skin.jointNames.size(); ++j)
            mesh->restPose.push_back(data.skin.restPose[j] * data.skin.inverseBind[j]);
    }
    glGenBuffers(1, &mesh->ibo);
    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound, and the array is released before another index buffer can replace it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    mesh->count = static_cast<GLsizei>(data.indices.size());
    mesh->centre = (data.boundsMin + data.boundsMax) * 0.5f;
    mesh->radius = data.BoundingRadius();
    return mesh;
}

// Returns the mesh itself when it has no shapes or no weight is set; otherwise it writes the mixed
// vertices to a pooled slot and returns that. The slot stays valid until Collect rewinds the pool.
// Its bounds are those of the unblended mesh.
const SceneRenderer::GpuMesh* SceneRenderer::Blended(const GpuMesh* mesh, const SkinnedMeshRenderer& renderer) {
    if (!mesh->shapes) return mesh;
    const MeshData& data = *mesh->shapes;
    // Weights go by the renderer's shape names when it has them, else by index; 100 is the full shape.
    _weights.assign(data.blendShapes.size(), 0.0f);
    bool any = false;
    for (int i = 0; i < static_cast<int>(renderer.blendShapeWeights.size()); ++i) {
        float weight = renderer.GetBlendShapeWeight(i);
        if (weight == 0) continue;
        // The renderer's entry i need not be shape i of the mesh: with a name given, the name
        // decides, and an unknown one gives a negative index that the next check catches.
        int shape = i < renderer.BlendShapeCount() ? data.BlendShapeIndex(renderer.blendShapes[static_cast<std::size_t>(i)]) : i;
        if (shape < 0 || shape >= static_cast<int>(_weights.size())) {
            _report.Once("blendshape:" + renderer.mesh + ":" + std::to_string(i),
                         "SkinnedMeshRenderer on '" + renderer.GetSceneObject().Name() + "': blend shape " +
                             (i < renderer.BlendShapeCount() ? "'" + renderer.blendShapes[static_cast<std::size_t>(i)] + "'"
                                                              : std::to_string(i)) +
                             " is not in mesh '" + renderer.mesh + "'; its weight is ignored");
            continue;
        }
        // Assigned, not added: if two nonzero entries lead to the same shape, the later one
        // counts.
        _weights[static_cast<std::size_t>(shape)] = weight / 100.0f;
        any = true;
    }
    if (!any) return mesh;
    data.Blend(_weights, _blendedVertices);
    // Each blended draw of a frame needs its own vertices until it has been drawn, so the pool
    // grows to the largest number used at once and then stops allocating.
    if (_blendedUsed == _blended.size()) {
        auto slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        _blended.push_back(std::move(slot));
    }
    GpuMesh& slot = *_blended[_blendedUsed++];
    glBindVertexArray(slot.vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_blendedVertices.size() * sizeof(MeshVertex)),
                 _blendedVertices.data(), GL_STREAM_DRAW);
    VertexLayout();
    // Blending moves vertices but not triangles, so the slot borrows the source's index buffer and
    // must not delete it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->ibo);
    glBindVertexArray(0);
    slot.name = mesh->name;
    slot.ibo = mesh->ibo;
    slot.count = mesh->count;
    slot.centre = mesh->centre;
    slot.radius = mesh->radius;
    return &slot;
}

// Turns one renderer into a draw item: finds the mesh, poses it, culls it, chooses its detail,
// reads the material and queues it, then widens the current shadow caster. While _overlay is set
// it skips culling, detail levels and shadows, since those depend on the main camera's view.
void SceneRenderer::AddMesh(SceneObject& object, const Matrix4& world, const std::string& meshName,
                            const Material* material, int sortingOrder, const SkinnedMeshRenderer* skinned) {
    const GpuMesh* mesh = Mesh(meshName.empty() ? std::string("#placeholder") : meshName, object);
    if (meshName.empty())
        _report.Once("mesh:#empty:" + object.Name(),
                     "MeshRenderer on '" + object.Name() + "': no mesh named; drawn as the magenta placeholder");
    // A SkinnedMeshRenderer may name a mesh without skin data; such a mesh takes the blend shape
    // path further down instead.
    const bool posed = skinned && mesh->skinVbo;
    // Pose also fills _jointPlaces, which the shadow code at the end of this method reads.
    int palette = posed ? Pose(*skinned, *mesh, world) : -1;
    // A posed mesh is culled and casts its shadow around its bones.
    const Matrix4 root = palette >= 0 ? _palettes[static_cast<std::size_t>(palette)].front() : Matrix4(1);
    Vector3 centre = Vector3(world * root * Vector4(mesh->centre, 1));
    const float worldScale = MaxScale(world);
    float radius = mesh->radius * worldScale;
    // The plane normals point into the view, so a sphere is outside when its centre lies more than
    // a radius behind one of them. With radius 1, a centre 1.5 behind is culled and one 0.5 behind
    // is kept.
    for (const Vector4& p : _planes)
        if (!_overlay && glm::dot(Vector3(p), centre) + p.w < -radius) {
            ++_culled;
            if (_breakdown) _culledItems.emplace_back(mesh, &object);
            return;
        }
    DrawItem item;
    item.mesh = skinned && !posed ? Blended(mesh, *skinned) : mesh;
    if (item.mesh->coarser[0] && !_overlay) {
        // Small on screen: fewer triangles for the same outline (the distance along the view, as the
        // projection divides by it).
        const float depth = glm::dot(centre - _cameraPosition, _cameraForward);
        // The projected radius in pixels. With 1000 pixels at unit depth, a sphere of radius 0.5
        // covers 12.5 at depth 40 and gets 12 segments, and 10 at depth 50 and gets 8. At or
        // behind the eye the division means nothing, so a huge value keeps the full mesh.
        const float pixels = depth > 0.01f ? item.mesh->round * worldScale * _pixelsAtUnitDepth / depth : 1e9f;
        // The coarsest level is tried first; the other way round, a tiny sphere would stop at the
        // first threshold it is under.
        for (int level = PrimitiveMesh::DetailLevels - 2; level >= 0; --level)
            if (pixels < CoarserBelowPixels[level]) {
                item.mesh = item.mesh->coarser[level];
                break;
            }
    }
    item.palette = palette;
    item.owner = &object;
    item.world = world;
    item.sortingOrder = sortingOrder;
    // Untextured items sample plain white, so one shader serves both kinds and the tint comes
    // through unchanged.
    item.texture = _textures.White().id;
    bool transparent = false;
    if (material) {
        item.color = material->GetColor(Material::MainColor);
        // Fades the main colour towards a second one, or towards white when the material does not
        // give it.
        if (material->HasFloat("_Transition")) {
            Color to = material->colors.count("_TransitionColor") ? material->GetColor("_TransitionColor") : Color::White();
            item.color = math::Lerp(item.color, to, material->GetFloat("_Transition"));
        }
        if (material->HasFloat("_Alpha")) item.color.a *= material->GetFloat("_Alpha");
        item.desaturate = material->GetFloat("_Desaturate");
        const TextureCache::Entry& tex = _textures.Get(material->GetTexture().get());
        item.texture = tex.id;
        // Replaces the material's tint, transition and alpha, so a missing texture shows in the
        // warning colour whatever the material says.
        if (tex.placeholder) item.color = TextureCache::PlaceholderColor;
        Vector2 scale = material->GetTextureScale(), offset = material->GetTextureOffset();
        item.texST = {scale.x, scale.y, offset.x, offset.y};
        item.unlit = material->shader.find("Unlit") != std::string::npos;
        item.depthTest = material->depthTest != CompareFunction::Disabled;
        item.depth = GlDepthFunction(material->depthTest);
        // Opaque items are drawn with blending off, where alpha has no effect, so an alpha below
        // one is enough to move an item to the transparent list. The small margin keeps rounding
        // from doing so.
        transparent = material->renderQueue >= 3000 || material->shader.find("Transparent") != std::string::npos ||
                      item.color.a < 0.999f;
    }
    // Comes after the material so that nothing in it can hide the placeholder.
    if (mesh->placeholder) {
        item.color = TextureCache::PlaceholderColor;
        item.unlit = true;
        item.texture = _textures.White().id;
    }
    item.distance = glm::length(centre - _cameraPosition);
    (transparent || _overlay ? _transparent : _opaque).push_back(item);
    if (_overlay) return;
    if (palette >= 0 && _caster < 0) { // a posed character casts even while its controller is off
        // Visit puts _caster back when it leaves the object, so this new caster gathers only this
        // object's remaining meshes and those of its children.
        _caster = static_cast<int>(_casters.size());
        _casters.push_back({});
    }
    if (_caster >= 0) {
        Caster& caster = _casters[static_cast<std::size_t>(_caster)];
        // A box around the bounding sphere: generous, but it needs no look at the vertices.
        Vector3 lo = centre - Vector3(radius), hi = centre + Vector3(radius);
        if (palette >= 0) { // the bones' spread, a hand's breadth around them
            lo = hi = _jointPlaces.front();
            for (const Vector3& p : _jointPlaces) lo = glm::min(lo, p), hi = glm::max(hi, p);
            lo -= Vector3(0.12f), hi += Vector3(0.12f);
        }
        // The first mesh sets the box and later ones extend it. `any` tells the two apart, as an
        // untouched box at the origin would otherwise stretch the shadow there.
        caster.min = caster.any ? glm::min(caster.min, lo) : lo;
        caster.max = caster.any ? glm::max(caster.max, hi) : hi;
        caster.any = true;
    }
}

// Where a transform appears on screen, which differs from its simulated place when a body above it
// is interpolated. It climbs the parents until such a body gives a pose, then applies the local
// matrices on the way back. The depth limit ends the climb after 64 parents.
Matrix4 SceneRenderer::DrawnWorld(const Transform& t, int depth) const {
    const SceneObject& object = t.GetSceneObject();
    if (_poses)
        for (const auto& c : object.Components()) {
            auto* body = dynamic_cast<const Rigidbody*>(c.get());
            // The same bodies that Visit watches: kinematic and disabled ones are drawn where
            // their transforms are.
            if (!body || body->IsDestroyed() || body->IsKinematic() || !body->Enabled()) continue;
            Vector3 p;
            Quaternion q;
            if (_poses->Pose(object, p, q)) return glm::translate(Matrix4(1), p) * glm::mat4_cast(q);
        }
    const Matrix4 local = glm::translate(Matrix4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                          glm::scale(Matrix4(1), t.LocalScale());
    return t.Parent() && depth < 64 ? DrawnWorld(*t.Parent(), depth + 1) * local : local;
}

// Fills the next palette with one matrix per joint and returns its index, leaving the joints'
// world positions in _jointPlaces. An index is returned because it stays right when _palettes
// grows. Bones are looked up only when the stored binding no longer fits.
int SceneRenderer::Pose(const SkinnedMeshRenderer& renderer, const GpuMesh& mesh, const Matrix4& world) {
    SkinnedMeshRenderer::BoneBinding& binding = renderer.boneBinding;
    const Transform* parent = renderer.GetTransform().Parent();
    const SceneObject* parentObject = parent ? &parent->GetSceneObject() : nullptr;
    // The binding is searched again when the mesh name or the parent changes or a bone has been
    // destroyed. One without bones still counts as valid, so a skeleton that was not found is not
    // looked for every frame.
    bool valid = binding.bound && binding.mesh == renderer.mesh && binding.parent.Get() == parentObject;
    for (std::size_t j = 0; valid && j < binding.bones.size(); ++j) valid = binding.bones[j].Get() != nullptr;
    if (!valid) Bind(renderer, mesh);
    if (_palettesUsed == _palettes.size()) _palettes.emplace_back();
    const auto index = _palettesUsed++;
    auto& joints = _palettes[index];
    _jointPlaces.clear();
    if (binding.bones.empty()) {
        std::copy(mesh.restPose.begin(), mesh.restPose.end(), joints.begin());
        // restPose already includes the inverse bind matrix; multiplying by that matrix's inverse
        // undoes it, and the last column is then the joint's position.
        for (std::size_t j = 0; j < mesh.restPose.size(); ++j)
            _jointPlaces.push_back(Vector3(world * mesh.restPose[j] * glm::inverse(mesh.inverseBind[j])[3]));
        return static_cast<int>(index);
    }
    // Joints are expressed in the mesh's own space because the item still carries `world` as its
    // model matrix; leaving this out would apply the object's placement twice.
    const Matrix4 toModel = glm::inverse(world);
    for (std::size_t j = 0; j < mesh.jointNames.size(); ++j) {
        // Uses the drawn pose, not the simulated one, so a character on an interpolated body does
        // not jitter against it.
        const Matrix4 boneWorld = DrawnWorld(binding.bones[j].Get()->GetTransform(), 0);
        _jointPlaces.push_back(Vector3(boneWorld[3]));
        joints[j] = toModel * boneWorld * mesh.inverseBind[j];
    }
    return static_cast<int>(index);
}

void SceneRenderer::Bind(const SkinnedMeshRenderer& renderer, const GpuMesh& mesh) {
    // The skeleton: the authored root bone, else the nearest object named like the first joint below the
    // renderer's parent or one of the two above it.
    SkinnedMeshRenderer::BoneBinding& binding = renderer.boneBinding;
    const Transform* parent = renderer.GetTransform().Parent();
    // Stored before the search, with an empty bone list. If the search fails this remains, and
    // Pose shows the rest pose until the mesh or parent changes.
    binding = {true, renderer.mesh, parent ? &parent->GetSceneObject() : nullptr, {}};
    Transform* root = renderer.rootBone;
    for (int level = 0; !root && parent && level < 3; ++level, parent = parent->Parent())
        root = parent->FindDeep(mesh.jointNames.front());
    // Nothing is reported here; the mesh simply takes its rest pose.
    if (!root) return;
    for (std::size_t j = 0; j < mesh.jointNames.size(); ++j) {
        // Joint 0 is the root itself even when an authored root bone has another name; the others
        // are looked up by name below it.
        Transform* bone = j == 0 ? root : root->FindDeep(mesh.jointNames[j]);
        if (!bone) {
            _report.Once("joint:" + renderer.mesh + ":" + mesh.jointNames[j],
                         "SkinnedMeshRenderer on '" + renderer.GetSceneObject().Name() + "': no bone '" + mesh.jointNames[j] +
                             "' below '" + root->GetSceneObject().Name() + "'; the model stands in its own pose");
            // All or nothing: Pose indexes the bones by joint, so a list with a gap would pair
            // bones with the wrong matrices.
            binding.bones.clear();
            return;
        }
        binding.bones.emplace_back(&bone->GetSceneObject());
    }
}

// Walks an object and its children, sorting their components into the frame's lists. An inactive
// object hides everything below it. Components are gone through twice: the first pass settles the
// drawn pose and the shadow caster, and only then does the second add meshes, so the order of
// components on an object does not matter.
void SceneRenderer::Visit(SceneObject& object, const Matrix4& parent, PoseInterpolator* poses) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // A screen-space canvas is not in the world: its models are drawn with the UI (DrawOverlay).
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->IsScreenSpace()) return;
    Transform& t = object.GetTransform();
    // `parent` is the drawn matrix handed down, so children of an interpolated body move with it.
    Matrix4 world = parent * glm::translate(Matrix4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                    glm::scale(Matrix4(1), t.LocalScale());
    // Kept so that the end of the method can restore it; siblings must not add to this object's
    // shadow.
    int outerCaster = _caster;
    const auto& components = object.Components();
    for (const auto& c : components) {
        if (c->IsDestroyed()) continue;
        bool casts = false; // bodies, simulated or moved by code, and characters cast shadows
        if (auto* body = dynamic_cast<Rigidbody*>(c.get())) {
            casts = body->Enabled();
            if (!body->IsKinematic() && body->Enabled()) {
                if (poses) {
                    // Repeated every frame, which is how newly created bodies come to be sampled.
                    poses->Watch(object);
                    Vector3 p;
                    Quaternion q;
                    if (poses->Pose(object, p, q)) {
                        // An interpolated pose has only position and rotation, so the scale is
                        // read back from the lengths of the axes before the matrix is replaced.
                        Vector3 s{glm::length(Vector3(world[0])), glm::length(Vector3(world[1])),
                                  glm::length(Vector3(world[2]))};
                        world = glm::translate(Matrix4(1), p) * glm::mat4_cast(q) * glm::scale(Matrix4(1), s);
                    }
                }
            }
        } else if (auto* controller = dynamic_cast<CharacterController*>(c.get())) {
            casts = controller->Enabled();
        }
        // The comparison allows one new caster per object, even if it has both a body and a
        // controller. A body nested in another gets its own blob instead of widening the outer
        // one.
        if (casts && _caster == outerCaster) {
            _caster = static_cast<int>(_casters.size());
            _casters.push_back({});
        }
    }
    for (const auto& c : components) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        Component* component = c.get();
        if (auto* mr = dynamic_cast<MeshRenderer*>(component)) {
            AddMesh(object, world, mr->mesh, mr->SharedMaterial(0), mr->sortingOrder);
        } else if (auto* smr = dynamic_cast<SkinnedMeshRenderer*>(component)) {
            // An empty name is skipped here, whereas a MeshRenderer without a mesh gets the
            // placeholder.
            if (!smr->mesh.empty()) AddMesh(object, world, smr->mesh, smr->SharedMaterial(0), smr->sortingOrder, smr);
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(component)) {
            // Pointers to the components are kept only for drawing later in the same frame;
            // Collect clears the lists before the next walk.
            _systems.push_back({ps, world});
        } else if (auto* line = dynamic_cast<LineRenderer*>(component)) {
            _lines.push_back({line, world});
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(component)) {
            _trails.push_back(trail);
        } else if (auto* light = dynamic_cast<Light*>(component)) {
            // Within a scene the first enabled light met in the walk is the one used.
            if (!_light) {
                _light = light;
                _lightWorld = world;
            }
        }
    }
    for (Transform* child : t.Children()) Visit(child->GetSceneObject(), world, poses);
    _caster = outerCaster;
}

// Starts the frame's lists afresh and fills them from every loaded scene. The camera fields must
// already be set, as AddMesh culls and chooses detail during the walk.
void SceneRenderer::Collect(Engine& engine, PoseInterpolator* poses) {
    _poses = poses;
    _opaque.clear();
    _transparent.clear();
    _systems.clear();
    _lines.clear();
    _trails.clear();
    _casters.clear();
    _caster = -1;
    _culled = 0;
    _culledItems.clear();
    // Rewinding the two counters hands last frame's slots and palettes out again. Overlay models
    // do not pass through here, so they take the slots after the scene's.
    _blendedUsed = 0;
    _palettesUsed = 0;
    // A later scene's light wins over an earlier one's.
    const Light* light = nullptr;
    Matrix4 lightWorld{1};
    for (Scene* scene : engine.Scenes().LoadedScenes()) {
        // Visit fills _light only while it is null, so it is cleared for each scene to let every
        // scene offer its own.
        _light = nullptr;
        for (SceneObject* root : scene->RootObjects()) Visit(*root, Matrix4(1), poses);
        if (_light) {
            light = _light;
            lightWorld = _lightWorld;
        }
    }
    _light = light;
    _lightWorld = lightWorld;
}

// Copies the defaults and lets the scene's light, if there is one, replace direction, colour and
// ambient. The remaining settings pass through untouched.
RenderSettings SceneRenderer::Lighting(const RenderSettings& settings) const {
    RenderSettings lit = settings;
    if (!_light) return lit;
    // The light shines along its object's Z axis; the zero in w leaves the position out.
    Vector3 forward = Vector3(_lightWorld * Vector4(0, 0, 1, 0));
    // An object scaled to nothing has no direction, and normalizing it later would fail, so the
    // default is kept.
    if (glm::length(forward) > 1e-6f) lit.lightDirection = forward;
    const Color& c = _light->color;
    lit.lightColor = {c.r * _light->intensity, c.g * _light->intensity, c.b * _light->intensity, 1};
    lit.skyAmbient = _light->skyAmbient;
    lit.groundAmbient = _light->groundAmbient;
    return lit;
}

// Sorts the list, uploads all its instances at once and draws each run of equal keys with one
// call. It expects the plain mesh program to be in use with the frame's uniforms set on both mesh
// programs, and leaves that program in use.
void SceneRenderer::DrawItems(std::vector<DrawItem>& items, bool transparent, RenderStats& stats) {
    if (items.empty()) return;
    // Transparent items need far before near within a sorting order, or blending comes out wrong;
    // the stable sort keeps ties in walking order so they do not flicker. Opaque items are ordered
    // only to bring equal keys together.
    if (transparent)
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.distance > b.distance;
        });
    else
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.Key() < b.Key(); });
    const GLuint instances = _instanceBuffers[transparent ? 1 : 0];
    _instanceData.resize(items.size() * InstanceFloats);
    for (std::size_t i = 0; i < items.size(); ++i) {
        float* out = &_instanceData[i * InstanceFloats];
        const float* m = glm::value_ptr(items[i].world);
        std::copy(m, m + 16, out);
        const Color& c = items[i].color;
        out[16] = c.r, out[17] = c.g, out[18] = c.b, out[19] = c.a;
        out[20] = items[i].desaturate, out[21] = items[i].unlit ? 1.0f : 0.0f, out[22] = 0, out[23] = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)), _instanceData.data(),
                 GL_STREAM_DRAW);
    GLint texST = _mesh.Uniform("uTexST");
    const GLsizei stride = InstanceFloats * sizeof(float);
    bool skinnedProgram = false;
    for (std::size_t start = 0; start < items.size();) {
        // Only neighbours are joined, so the sorted order is kept. Keys A, A, B give one call with
        // two instances and one with a single instance.
        std::size_t end = start + 1;
        const DrawItem& first = items[start];
        while (end < items.size() && items[end].Key() == first.Key()) ++end;
        // Uniform locations belong to a program, so the cached one is looked up again with each
        // switch.
        if ((first.palette >= 0) != skinnedProgram) {
            skinnedProgram = first.palette >= 0;
            GlShader& program = skinnedProgram ? _skinnedMesh : _mesh;
            program.Use();
            texST = program.Uniform("uTexST");
        }
        // The palette index is part of the key, so these matrices belong to this one item.
        if (skinnedProgram) {
            const auto& joints = _palettes[static_cast<std::size_t>(first.palette)];
            glUniformMatrix4fv(_skinnedMesh.Uniform("uJoints"), static_cast<GLsizei>(first.mesh->jointNames.size()), GL_FALSE,
                               glm::value_ptr(joints.front()));
        }
        glBindVertexArray(first.mesh->vao);
        // The batch's place in the buffer is chosen through the pointers instead of a base
        // instance. An instance takes 96 bytes, so for start = 2 attribute 3 begins at byte 192
        // and attribute 4 at 208. The buffer is bound again because the pointers refer to whatever
        // is bound now.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint k = 0; k < 6; ++k)
            glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(start * stride + k * 4 * sizeof(float)));
        glUniform4f(texST, first.texST.x, first.texST.y, first.texST.z, first.texST.w);
        glBindTexture(GL_TEXTURE_2D, first.texture);
        if (first.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(first.depth);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDrawElementsInstanced(GL_TRIANGLES, first.mesh->count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - start));
        ++stats.drawCalls;
        stats.meshesDrawn += static_cast<int>(end - start);
        stats.triangles += first.mesh->count / 3 * static_cast<int>(end - start);
        if (_breakdown)
            for (std::size_t i = start; i < end; ++i)
                CountPart(stats, items[i].mesh->name, PartName(*items[i].owner), 1, items[i].mesh->count / 3, 0);
        start = end;
    }
    // The next call assumes the plain program is active, as skinnedProgram starts out false.
    if (skinnedProgram) _mesh.Use();
    // A batch without depth test must not affect what is drawn afterwards.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

// Gathers the particles of all systems into one buffer and draws them as camera-facing quads with
// a single call.
void SceneRenderer::DrawParticles(RenderStats& stats) {
    _particleData.clear();
    std::vector<Particle> buffer;
    for (const auto& [system, world] : _systems) {
        buffer.resize(static_cast<std::size_t>(system->ParticleCount()));
        int count = system->GetParticles(buffer);
        // Local particles are stored relative to their object and take its matrix and scale; the
        // others are already in world units.
        bool local = system->simulationSpace == ParticleSimulationSpace::Local;
        float scale = local ? MaxScale(world) : 1.0f;
        for (int i = 0; i < count; ++i) {
            const Particle& p = buffer[static_cast<std::size_t>(i)];
            Vector3 at = local ? Vector3(world * Vector4(p.position, 1)) : p.position;
            Color c = system->CurrentColor(p).ToColor();
            _particleData.insert(_particleData.end(), {at.x, at.y, at.z, p.startSize * scale, c.r, c.g, c.b, c.a});
        }
    }
    if (_particleData.empty()) return;
    auto count = static_cast<GLsizei>(_particleData.size() / 8);
    _particle.Use();
    glUniformMatrix4fv(_particle.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glUniform3f(_particle.Uniform("uRight"), _cameraRight.x, _cameraRight.y, _cameraRight.z);
    glUniform3f(_particle.Uniform("uUp"), _cameraUp.x, _cameraUp.y, _cameraUp.z);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleData.size() * sizeof(float)), _particleData.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    ++stats.drawCalls;
    stats.particles += count;
    // Two triangles for each quad.
    if (_breakdown) CountPart(stats, "(particles)", "", count, 2 * count, 0);
}

// Turns lines and trails into one triangle list and draws it with a single call. Both are first
// reduced to parallel lists of points, widths and colours, which `ribbon` widens.
void SceneRenderer::DrawStrips(RenderStats& stats) {
    _stripData.clear();
    auto ribbon = [&](const std::vector<Vector3>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors) {
        // Each pair of points becomes a flat quad of two triangles turned to the eye. Four points
        // give three quads, or 18 vertices; a single point gives none.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Vector3 a = points[i], b = points[i + 1];
            Vector3 along = math::Normalize(b - a);
            Vector3 toCamera = math::Normalize(_cameraPosition - (a + b) * 0.5f);
            Vector3 side = math::Normalize(math::Cross(along, toCamera));
            // The width runs across both the segment and the view direction. Without such a
            // direction, as when a segment points straight at the eye, there is nothing to widen.
            if (side == Vector3(0)) continue;
            Vector3 a0 = a - side * widths[i] * 0.5f, a1 = a + side * widths[i] * 0.5f;
            Vector3 b0 = b - side * widths[i + 1] * 0.5f, b1 = b + side * widths[i + 1] * 0.5f;
            auto put = [&](const Vector3& p, const Color& c) {
                // The texture bound for ribbons is plain white, so every corner can use the same
                // coordinate.
                _stripData.insert(_stripData.end(), {p.x, p.y, p.z, 0.5f, 0.5f, c.r, c.g, c.b, c.a, 0});
            };
            put(a0, colors[i]), put(a1, colors[i]), put(b1, colors[i + 1]);
            put(a0, colors[i]), put(b1, colors[i + 1]), put(b0, colors[i + 1]);
        }
    };
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (const auto& [line, world] : _lines) {
        points.clear(), widths.clear(), colors.clear();
        Color tint = line->SharedMaterial(0) ? line->SharedMaterial(0)->GetColor() : Color::White();
        std::size_t n = line->positions.size();
        // A loop visits its first point again at the end, through the remainder below. Two points
        // are not closed, since that would draw the same segment twice.
        for (std::size_t i = 0; i < n + (line->loop && n > 2 ? 1 : 0); ++i) {
            Vector3 p = line->positions[i % n];
            points.push_back(line->useWorldSpace ? p : Vector3(world * Vector4(p, 1)));
            float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
            widths.push_back(math::Lerp(line->startWidth, line->endWidth, t));
            Color c = math::Lerp(line->startColor, line->endColor, t);
            colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        ribbon(points, widths, colors);
    }
    for (TrailRenderer* trail : _trails) {
        points.clear(), widths.clear(), colors.clear();
        const auto& pts = trail->Points();
        Color tint = trail->SharedMaterial(0) ? trail->SharedMaterial(0)->GetColor() : Color::White();
        // The newest point is last and wears the start width and colour.
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // Of five points the oldest has t = 1 and the end width, and the newest has t = 0.
            float t = pts.size() > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(pts.size() - 1) : 0;
            points.push_back(pts[i].position);
            widths.push_back(math::Lerp(trail->startWidth, trail->endWidth, t));
            Color c = math::Lerp(trail->startColor, trail->endColor, t);
            colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        ribbon(points, widths, colors);
    }
    if (_stripData.empty()) return;
    _sprite.Use();
    glUniformMatrix4fv(_sprite.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glBindTexture(GL_TEXTURE_2D, _textures.White().id);
    glBindVertexArray(_stripVao);
    glBindBuffer(GL_ARRAY_BUFFER, _stripBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_stripData.size() * sizeof(float)), _stripData.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_stripData.size() / StripFloats));
    ++stats.drawCalls;
    if (_breakdown)
        CountPart(stats, "(ribbons)", "", static_cast<int>(_lines.size() + _trails.size()),
                  static_cast<int>(_stripData.size() / StripFloats / 3), 0);
}

// Draws one frame into the current viewport, which the caller has set. The steps depend on each
// other: camera fields before Collect, casters before the shadow uniforms, opaque meshes before
// blended ones. It also leaves the light and camera axes that DrawOverlay uses.
void SceneRenderer::Draw(Engine& engine, const Camera& camera, PoseInterpolator* poses, const RenderSettings& defaults,
                         RenderStats& stats) {
    const Transform& eye = camera.GetTransform();
    _cameraPosition = eye.Position();
    // The camera's own right is the screen's right (Camera.h).
    _cameraRight = eye.Right();
    _cameraUp = eye.Up();
    _viewProjection = camera.ProjectionMatrix() * camera.RenderViewMatrix();
    const Matrix4& m = _viewProjection;
    // A point is in view when each of x, y and z in clip space lies between -w and w. Written out,
    // w + x >= 0 is the last matrix row plus the first, and w - x >= 0 is their difference, so
    // each pair of planes comes from one row. The matrix is indexed column first, hence
    // m[column][row].
    for (int i = 0; i < 3; ++i) {
        Vector4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
        Vector4 row{m[0][i], m[1][i], m[2][i], m[3][i]};
        _planes[i * 2] = row3 + row;
        _planes[i * 2 + 1] = row3 - row;
    }
    // With normals of length one, the culling test compares true distances with a radius in world
    // units.
    for (Vector4& p : _planes) p /= glm::length(Vector3(p));
    _cameraForward = eye.Forward();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // How many pixels one unit covers at depth 1. A vertical view of 60 degrees has a factor of
    // about 1.732, so a viewport 1000 pixels high gives about 866.
    _pixelsAtUnitDepth = camera.ProjectionMatrix()[1][1] * static_cast<float>(viewport[3]) * 0.5f;

    Collect(engine, poses);
    const RenderSettings settings = Lighting(defaults);
    // Kept because overlay models are drawn later and are lit the same way.
    _lit = settings;

    // Background gradient.
    Color top = camera.backgroundColor;
    Color horizon = math::Lerp(top, Color::White(), settings.horizonLightening);
    // The background neither tests nor writes depth, so whatever is drawn after it covers it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _sky.Use();
    SetColor(_sky.Uniform("uTop"), top);
    SetColor(_sky.Uniform("uHorizon"), horizon);
    glBindVertexArray(_emptyVao);
    // Three vertices without a buffer: the vertex shader has to make the corners of the triangle
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;

    // Blob shadows: the nearest moving bodies.
    _blobs.clear();
    for (const Caster& c : _casters) {
        // A body without meshes, or whose meshes were all culled, has no box to shade under.
        if (!c.any) continue;
        Vector3 centre = (c.min + c.max) * 0.5f;
        Vector3 extent = (c.max - c.min) * 0.5f;
        // The shader shades what lies more than 0.6 radii below the blob: set just above the caster's
        // bottom, a body lying flat darkens the floor as well as one standing.
        const float radius = std::max(extent.x, extent.z) * 0.9f;
        // A caster 1 wide and 2 tall standing at height 0 gets a radius of 0.45 and a blob at 0.27
        // + 0.05 = 0.32. For a very flat one the centre is lower than that and is used instead.
        _blobs.push_back({centre.x, std::min(centre.y, c.min.y + radius * 0.6f + 0.05f), centre.z, radius});
    }
    // Nearest first, so that the cut to the shader's array size drops the shadows farthest from
    // the camera.
    std::sort(_blobs.begin(), _blobs.end(), [&](const Vector4& a, const Vector4& b) {
        return glm::length(Vector3(a) - _cameraPosition) < glm::length(Vector3(b) - _cameraPosition);
    });
    if (_blobs.size() > MaxBlobs) _blobs.resize(MaxBlobs);
    stats.blobShadows = static_cast<int>(_blobs.size());

    Vector3 light = math::Normalize(settings.lightDirection);
    // Uniforms are stored per program, so both need the full set even if no skinned mesh is in
    // view.
    for (GlShader* program : {&_skinnedMesh, &_mesh}) { // the plain one stays in use
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
        glUniform3f(program->Uniform("uLightDirection"), light.x, light.y, light.z);
        SetColor(program->Uniform("uLightColor"), settings.lightColor);
        SetColor(program->Uniform("uSkyAmbient"), settings.skyAmbient);
        SetColor(program->Uniform("uGroundAmbient"), settings.groundAmbient);
        glUniform3f(program->Uniform("uCamera"), _cameraPosition.x, _cameraPosition.y, _cameraPosition.z);
        glUniform1i(program->Uniform("uBlobCount"), static_cast<GLint>(_blobs.size()));
        // Taking the front of an empty list is undefined, and with a count of zero the array is
        // not needed.
        if (!_blobs.empty())
            glUniform4fv(program->Uniform("uBlobs"), static_cast<GLsizei>(_blobs.size()), glm::value_ptr(_blobs.front()));
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors our left-handed world into GL's right-handed eye space (Camera::ViewMatrix), so
    // outward faces, wound anticlockwise in the meshes, reach the screen clockwise.
    glFrontFace(GL_CW);
    DrawItems(_opaque, false, stats);
    glFrontFace(GL_CCW);

    // Transparent meshes show both sides, and the ribbons turned to the camera have no fixed
    // winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, while alpha itself adds up as coverage instead of
    // being multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things are still hidden by opaque ones but do not write depth, so they cannot cut
    // holes into each other.
    glDepthMask(GL_FALSE);
    DrawItems(_transparent, true, stats);
    DrawParticles(stats);
    DrawStrips(stats);
    // Clearing the depth buffer obeys this mask; left off, a later clear would do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.meshesCulled += _culled;
    // The list is filled only while the breakdown is on, so this costs nothing otherwise.
    for (const auto& [mesh, owner] : _culledItems) CountPart(stats, mesh->name, PartName(*owner), 0, 0, 1);
}

// Adds to the row for this mesh and object name, creating it when first met. Rows stay in the
// order they were met; nothing here sorts them.
void SceneRenderer::CountPart(RenderStats& stats, const std::string& mesh, const std::string& object, int instances,
                              int triangles, int culled) {
    auto part = std::find_if(stats.parts.begin(), stats.parts.end(),
                             [&](const RenderStats::Part& p) { return p.mesh == mesh && p.object == object; });
    if (part == stats.parts.end()) part = stats.parts.insert(stats.parts.end(), {mesh, object});
    part->instances += instances;
    part->triangles += triangles;
    part->culled += culled;
}

// Draws one model of the UI with a screen-space matrix and projection. It has to follow a Draw,
// whose light and camera axes it reads, and it reuses _transparent, which Draw has finished with
// by then. The clip corners are framebuffer pixels, as they go to the scissor box.
void SceneRenderer::DrawOverlay(const Renderer& renderer, const Matrix4& world, const Matrix4& projection, float alpha,
                                bool clip, Vector2 clipMin, Vector2 clipMax, RenderStats& stats) {
    _transparent.clear();
    // AddMesh sends everything to _transparent while this is set, so the opaque and caster lists
    // stay as they are.
    _overlay = true;
    if (auto* mr = dynamic_cast<const MeshRenderer*>(&renderer))
        AddMesh(renderer.GetSceneObject(), world, mr->mesh, mr->SharedMaterial(0), mr->sortingOrder);
    else if (auto* smr = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); smr && !smr->mesh.empty())
        AddMesh(renderer.GetSceneObject(), world, smr->mesh, smr->SharedMaterial(0), smr->sortingOrder, smr);
    _overlay = false;
    // Nothing was queued, as for another kind of renderer or a skinned one without a mesh name.
    if (_transparent.empty()) return;
    // The UI's fade comes on top of the alpha the material already gave.
    for (DrawItem& item : _transparent) item.color.a *= alpha;
    // Screen space: x right, y up, z towards the eye; the light comes as the main camera sees it.
    auto toScreen = [&](Vector3 v) { return Vector3(glm::dot(v, _cameraRight), glm::dot(v, _cameraUp), -glm::dot(v, _cameraForward)); };
    const Vector3 light = math::Normalize(toScreen(math::Normalize(_lit.lightDirection)));
    // This overwrites the main view's uniforms, which is why Draw sets them all again each time.
    for (GlShader* program : {&_skinnedMesh, &_mesh}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(projection));
        glUniform3f(program->Uniform("uLightDirection"), light.x, light.y, light.z);
        SetColor(program->Uniform("uLightColor"), _lit.lightColor);
        SetColor(program->Uniform("uSkyAmbient"), _lit.skyAmbient);
        SetColor(program->Uniform("uGroundAmbient"), _lit.groundAmbient);
        // The eye is placed far in front of the model, so the view direction is almost the same
        // across it, as suits a flat screen.
        const Vector3 eye = Vector3(world[3]) + Vector3(0, 0, 5000);
        glUniform3f(program->Uniform("uCamera"), eye.x, eye.y, eye.z);
        // The blobs are in world coordinates and would land in random places on the screen.
        glUniform1i(program->Uniform("uBlobCount"), 0);
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // Rounded outwards so that partly covered pixels stay: 10.4 to 20.2 gives x = 10 and a
        // width of 11. An inverted box becomes zero wide, since GL rejects negative sizes.
        auto x = static_cast<GLint>(std::floor(clipMin.x)), y = static_cast<GLint>(std::floor(clipMin.y));
        glScissor(x, y, std::max(0, static_cast<GLsizei>(std::ceil(clipMax.x) - static_cast<float>(x))),
                  std::max(0, static_cast<GLsizei>(std::ceil(clipMax.y) - static_cast<float>(y))));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Its own depth: the model hides its own far side, nothing else.
    glDepthMask(GL_TRUE);
    // Works only because the depth mask was just turned on, and with clipping it stays inside the
    // scissor box.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both sides are drawn, so the winding under this projection does not matter; the depth test
    // alone sorts out front and back.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    DrawItems(_transparent, true, stats);
    // Left off whatever it was on entry, so a caller that clips has to turn it on again.
    glDisable(GL_SCISSOR_TEST);
    _transparent.clear();
}

} // namespace engine
