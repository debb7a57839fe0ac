#pragma once
// Draws UI canvases: screen-space ones over the frame in canvas order (sorting order, then activation),
// world-space ones inside the 3D scene. Within a canvas, later siblings draw over earlier ones; canvas
// groups multiply opacity down the tree (a group at 0 hides its subtree), rect masks clip their subtree
// with the scissor. Images draw their sprite simple, nine-sliced (a sliced image whose sprite has a
// border), or filled (horizontal, vertical, radial 90/180/360); raw images their texture's uv rect; texts
// through the font atlas; mesh renderers hanging in a screen-space canvas (the shop's models) are drawn
// in their place in that order by the scene renderer. Internal to the render library.

#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Math.h"
#include "engine/render/GlShader.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Engine;
class FontAtlas;
class Image;
class RawImage;
class RenderReport;
class Renderer;
class SceneRenderer;
class SceneObject;
class Text;
class TextureCache;

class UiRenderer {
public:
    // `scene`, when given, draws the mesh renderers found in screen-space canvases.
    UiRenderer(RenderReport& report, TextureCache& textures, FontAtlas& font, SceneRenderer* scene = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void DrawScreen(Engine& engine, Vector2 screen, RenderStats& stats);
    void DrawWorld(Engine& engine, const Matrix4& viewProjection, RenderStats& stats);

    // The text's size laid out without wrapping at its font size, in canvas units.
    Vector2 Measure(const Text& text);

    // Geometry of a filled image in its unit square (x, y in 0..1), as triangles: exposed for tests.
    static std::vector<Vector2> FillTriangles(int method, int origin, bool clockwise, float amount);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a, kind;
    };
    struct Clip {
        bool on = false;
        Vector2 min{0}, max{0};
    };
    struct Batch {
        GLuint texture = 0;
        Clip clip;
        std::size_t first = 0, count = 0;
        // Depth test of the graphic's material (world canvases only; e.g. Always to draw over the scene).
        GLenum depth = GL_LEQUAL;
    };
    struct Corners {
        Vector3 ll, ul, ur, lr;
        Vector3 At(float u, float v) const { return ll + (lr - ll) * u + (ul - ll) * v; }
    };

    // The text's styled runs; the font "Bold" makes every run bold.
    std::vector<TextRun> Runs(const Text& text, const Color& color);
    void Collect(Engine& engine, bool screenSpace);
    void Visit(SceneObject& object, float alpha, Clip clip, bool screenSpace);
    void EmitImage(const Image& image, const Corners& c, float alpha, const Clip& clip);
    void EmitRawImage(const RawImage& image, const Corners& c, float alpha, const Clip& clip);
    void EmitText(const Text& text, const Corners& c, Vector2 size, float alpha, const Clip& clip, bool screenSpace);
    void Put(GLuint texture, const Clip& clip, const Vertex* vertices, std::size_t count);
    void Quad(GLuint texture, const Clip& clip, const Corners& c, Vector4 area, Vector4 uv, const Color& color,
              float kind);
    void Flush(const Matrix4& projection, bool depthTest, RenderStats& stats);

    RenderReport& _report;
    TextureCache& _textures;
    FontAtlas& _font;
    GlShader _shader;
    // World-space and screen-space vertices in buffers of their own (see SceneRenderer's instances).
    struct Stream {
        GLuint vao = 0, vbo = 0;
    };
    Stream _streams[2];
    GLuint _atlasTexture = 0;
    unsigned _uploadedGeneration = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    GLenum _depth = GL_LEQUAL; // of the graphic being emitted
    // Models in screen-space canvases, each drawn before the UI vertex it was met ahead of.
    struct Overlay {
        const Renderer* renderer;
        Matrix4 world;
        float alpha;
        Clip clip;
        std::size_t vertex;
    };
    SceneRenderer* _scene = nullptr;
    std::vector<Overlay> _overlays;
    std::size_t _overlayCut = 0; // vertices from here on may not join an earlier batch
};

} // namespace engine
