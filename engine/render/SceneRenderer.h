#pragma once
// Draws the 3D scene through a camera: the background gradient, opaque meshes (instanced by mesh and
// material state, culled by the camera's frustum), blob shadows under moving bodies, then transparent
// meshes back to front, particles as camera-facing billboards, lines and trails, lit by the scenes'
// Light (else the settings' light). Simulated bodies are drawn through the pose interpolator. Internal to the render library.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Math.h"
#include "engine/render/GlShader.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Camera;
class Engine;
class Light;
class LineRenderer;
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
class TrailRenderer;
class PoseInterpolator;
class Renderer;
class RenderReport;
class SceneObject;
class TextureCache;
class Transform;

class SceneRenderer {
public:
    // Model files named by meshes are read from under `dataRoot`.
    SceneRenderer(std::filesystem::path dataRoot, RenderReport& report, TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws every loaded scene through `camera` into the current framebuffer (already sized and cleared).
    void Draw(Engine& engine, const Camera& camera, PoseInterpolator* poses, const RenderSettings& settings,
              RenderStats& stats);
    // The world matrices of the last Draw's objects (the UI draws world-space canvases with them).
    const Matrix4& ViewProjection() const { return _viewProjection; }

    // Draws a mesh renderer that hangs in a screen-space canvas (a shop's model) at its place on screen,
    // in front of what the UI drew so far: through `projection` (screen pixels), lit by the last Draw's
    // light as the camera sees it, faded by `alpha`, clipped to `clipMin`..`clipMax` when `clip`.
    void DrawOverlay(const Renderer& renderer, const Matrix4& world, const Matrix4& projection, float alpha, bool clip,
                     Vector2 clipMin, Vector2 clipMax, RenderStats& stats);

    // Builds a program, reporting a failure once under `name` with the compiler's log; the placeholder
    // program is used instead.
    // Whether Draw and DrawOverlay fill RenderStats::parts (a developer's look at where a frame goes).
    void SetBreakdown(bool on) { _breakdown = on; }

    static bool BuildProgram(GlShader& shader, const std::string& name, const char* vertex, const char* fragment,
                             RenderReport& report);

private:
    struct GpuMesh;
    struct DrawItem;
    struct Caster {
        Vector3 min{0}, max{0};
        bool any = false;
    };
    const GpuMesh* Mesh(const std::string& name, const SceneObject& owner);
    std::unique_ptr<GpuMesh> Upload(const MeshData& data);
    // The renderer's mesh with its blend-shape weights applied (the mesh itself while they are all 0).
    const GpuMesh* Blended(const GpuMesh* mesh, const SkinnedMeshRenderer& renderer);
    void Collect(Engine& engine, PoseInterpolator* poses);
    void Visit(SceneObject& object, const Matrix4& parent, PoseInterpolator* poses);
    // Fills the next joint palette for a skinned mesh from its skeleton's bones as drawn (or its rest
    // pose without a skeleton) and returns its index; `_jointPlaces` holds the bones' world places.
    int Pose(const SkinnedMeshRenderer& renderer, const GpuMesh& mesh, const Matrix4& world);
    // Finds the renderer's bones again (its binding was never made, or its mesh, parent or a bone changed).
    void Bind(const SkinnedMeshRenderer& renderer, const GpuMesh& mesh);
    // An object's world matrix as this frame draws it (simulated bodies at their interpolated pose).
    Matrix4 DrawnWorld(const Transform& t, int depth) const;
    void AddMesh(SceneObject& object, const Matrix4& world, const std::string& meshName, const Material* material,
                 int sortingOrder, const SkinnedMeshRenderer* skinned = nullptr);
    // The settings with the frame's scene light and ambient in place of the built-in ones.
    RenderSettings Lighting(const RenderSettings& settings) const;
    void DrawItems(std::vector<DrawItem>& items, bool transparent, RenderStats& stats);
    void DrawParticles(RenderStats& stats);
    void DrawStrips(RenderStats& stats);
    static void CountPart(RenderStats& stats, const std::string& mesh, const std::string& object, int instances,
                          int triangles, int culled);

    std::filesystem::path _dataRoot;
    RenderReport& _report;
    TextureCache& _textures;
    GlShader _mesh, _skinnedMesh, _sky, _particle, _sprite;
    std::map<std::string, std::unique_ptr<GpuMesh>> _meshes;
    std::vector<std::unique_ptr<GpuMesh>> _blended; // this frame's blend-shaped meshes, reused
    std::size_t _blendedUsed = 0;
    std::vector<float> _weights;
    std::vector<std::array<Matrix4, MeshSkin::MaxJoints>> _palettes; // this frame's skinned poses, reused
    std::size_t _palettesUsed = 0;
    std::vector<Vector3> _jointPlaces;
    PoseInterpolator* _poses = nullptr; // this frame's
    RenderSettings _lit;                // the last Draw's lighting
    Vector3 _cameraForward{0, 0, 1};
    float _pixelsAtUnitDepth = 0; // screen pixels a unit covers one unit ahead of the camera
    bool _overlay = false; // drawing a canvas's mesh: no culling, no shadows
    std::vector<MeshVertex> _blendedVertices;
    // Opaque and transparent instances in buffers of their own: rewriting one that earlier draws of the
    // frame still read makes the driver wait for them.
    GLuint _instanceBuffers[2] = {0, 0};
    GLuint _particleVao = 0, _particleCorners = 0, _particleInstances = 0;
    GLuint _stripVao = 0, _stripBuffer = 0, _emptyVao = 0;
    std::vector<DrawItem> _opaque, _transparent;
    std::vector<std::pair<ParticleSystem*, Matrix4>> _systems;
    std::vector<std::pair<LineRenderer*, Matrix4>> _lines;
    std::vector<TrailRenderer*> _trails;
    std::vector<Caster> _casters;
    const Light* _light = nullptr; // the light of the scene being visited, then of the frame
    Matrix4 _lightWorld{1};
    int _caster = -1; // the caster whose subtree is being visited
    int _culled = 0;
    bool _breakdown = false;
    std::vector<std::pair<const GpuMesh*, const SceneObject*>> _culledItems; // kept for the breakdown only
    std::vector<float> _instanceData, _particleData, _stripData;
    std::vector<Vector4> _blobs;
    Matrix4 _viewProjection{1};
    Vector3 _cameraPosition{0}, _cameraRight{1, 0, 0}, _cameraUp{0, 1, 0};
    Vector4 _planes[6];
};

} // namespace engine
