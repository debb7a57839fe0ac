/*
 * Turns canvas trees into one stream of triangles and draws it with OpenGL in as few calls as
 * order allows. DrawScreen and DrawWorld each run Collect and then Flush, since both fill the same
 * vertex, batch and overlay lists. Collect sorts the root canvases and walks them with Visit,
 * which passes opacity and clip down by value and hands graphics to the Emit methods; these append
 * through Put, directly or by way of Quad. Flush first brings the atlas texture up to date, then
 * replays the batches with models slotted in between. Glyph uv hold only for the atlas generation
 * they were laid out in.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderReport.h"
#include "engine/render/RichText.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Travels with every vertex so glyphs, plain textures and desaturated images share one shader and
// need no program switch.
constexpr float GlyphKind = 1, TextureKind = 0, DesaturatedKind = 2;

// Where a ray from `centre` along `angle` (radians) leaves the unit square.
Vector2 ToSquareEdge(Vector2 centre, float angle) {
    // The nearer of the two sides the ray heads for ends it: from (0.5, 0.5) at angle 0 only x
    // counts, t is 0.5 and the result is (1, 0.5).
    Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray hardly moves along can't end it. Without this, rounding matters: from
        // (0.5, 0) at 180 degrees the sine comes out a tiny negative, which would give t = 0 and
        // collapse the point onto the centre.
        if (std::fabs(d[axis]) < 1e-6f) continue;
        float limit = d[axis] > 0 ? (1 - centre[axis]) / d[axis] : -centre[axis] / d[axis];
        t = std::min(t, limit);
    }
    return centre + d * t;
}

// Gathers enabled root canvases, parents before children; an inactive object drops its whole
// subtree. Canvases that aren't roots are left out because Visit reaches them through their
// ancestor and would otherwise draw them twice.
void ForEachObject(SceneObject& object, std::vector<std::pair<Canvas*, SceneObject*>>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->IsRoot())
        out.push_back({canvas, &object});
    for (Transform* child : object.GetTransform().Children()) ForEachObject(child->GetSceneObject(), out);
}

} // namespace

UiRenderer::UiRenderer(RenderReport& report, TextureCache& textures, FontAtlas& font, SceneRenderer* scene)
    : _report(report), _textures(textures), _font(font), _scene(scene) {
    // A current GL context is needed here, in the destructor and in both draw calls.
    SceneRenderer::BuildProgram(_shader, "UI", shaders::SpriteVertex, shaders::SpriteFragment, report);
    for (Stream& stream : _streams) {
        glGenVertexArrays(1, &stream.vao);
        glBindVertexArray(stream.vao);
        glGenBuffers(1, &stream.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
        // Position 3, uv 2, colour 4 and kind 1 floats. The layout is recorded in the bound vertex
        // array against the bound buffer, so both must be bound before it is set.
        static_assert(sizeof(Vertex) == 10 * sizeof(float), "the strip layout");
        SetStripVertexLayout();
    }
    glBindVertexArray(0);

    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Atlas rows are single bytes per pixel; the default alignment of 4 would skew them for a
    // width that isn't a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasSize(), font.AtlasSize(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.Pixels().data());
    // No mipmaps are uploaded, and the default minifying filter would need them for the texture to
    // be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole atlas has just been sent, so Flush starts from here and uploads only later
    // changes.
    font.ClearDirty();
    _uploadedGeneration = font.Generation();
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &_atlasTexture);
    for (Stream& stream : _streams) {
        glDeleteBuffers(1, &stream.vbo);
        glDeleteVertexArrays(1, &stream.vao);
    }
}

// Returns three points per triangle; an amount of 0 or less gives none, and one above 1 counts as
// 1. Bars grow from the side named by `origin`; radial fills are a fan around a centre, with
// angles in degrees counterclockwise from the right.
std::vector<Vector2> UiRenderer::FillTriangles(int method, int origin, bool clockwise, float amount) {
    std::vector<Vector2> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return out;
    auto rect = [&](float x0, float y0, float x1, float y1) {
        out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
    };
    const auto fill = static_cast<FillMethod>(method);
    if (fill == FillMethod::Horizontal) {
        // Origin 1 grows from the far side: an amount of 0.25 covers x from 0.75 to 1.
        if (origin == 1) rect(1 - amount, 0, 1, 1);
        else rect(0, 0, amount, 1);
        return out;
    }
    if (fill == FillMethod::Vertical) {
        if (origin == 1) rect(0, 1 - amount, 1, 1);
        else rect(0, 0, 1, amount);
        return out;
    }
    const float deg = math::Deg2Rad;
    Vector2 centre{0.5f, 0.5f};
    float start = 0, sweep = 360;
    // Wraps any integer into 0..3, negative ones too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (fill == FillMethod::Radial360) {
        const float starts[4] = {-90, 0, 90, 180}; // bottom, right, top, left
        start = starts[origin];
    } else if (fill == FillMethod::Radial180) {
        // The fan opens from the middle of a side. The starts suit a clockwise sweep: from the
        // bottom it runs 180 to 0. Counterclockwise starts at the other end, 0 to 180, so both
        // stay inside the square.
        const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float starts[4] = {180, 90, 0, -90};
        centre = centres[origin];
        start = starts[origin];
        sweep = 180;
        if (!clockwise) start -= 180;
    } else {
        // Here the fan opens from a corner and covers 90 degrees; from (0, 0) it runs 90 to 0
        // clockwise, or 0 to 90 counterclockwise.
        const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float starts[4] = {90, 0, -90, 180};
        centre = centres[origin];
        start = starts[origin];
        sweep = 90;
        if (!clockwise) start -= 90;
    }
    // Clockwise means falling angles. A full-circle fill from the bottom, clockwise at 0.25, runs
    // from -90 to -180 and fills the lower-left quarter.
    float sign = clockwise ? -1.0f : 1.0f;
    float end = start + sign * sweep * amount;
    std::vector<float> angles;
    const int steps = 48;
    for (int k = 0; k <= steps; ++k) angles.push_back(start + (end - start) * static_cast<float>(k) / steps);
    // The square's corners, so the edge is straight where it turns.
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& corner : corners) {
        Vector2 d = corner - centre;
        // In a quarter fill one corner is the centre itself and has no direction.
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) / deg;
        // atan2 gives -180..180, while a sweep can reach from -450 to 540, so whole turns are
        // tried. The strict tests leave out corners at either end, whose angles are in the list
        // already. In the quarter above, the corner (0, 0) at -135 is added.
        for (int turn = -2; turn <= 2; ++turn) {
            float candidate = a + 360.0f * static_cast<float>(turn);
            if ((candidate - start) * sign > 0 && (end - candidate) * sign > 0) angles.push_back(candidate);
        }
    }
    // Corners were appended last; the fan needs its angles in sweep order.
    std::sort(angles.begin(), angles.end(), [&](float x, float y) { return (x - y) * sign < 0; });
    for (std::size_t k = 0; k + 1 < angles.size(); ++k) {
        Vector2 a = ToSquareEdge(centre, angles[k] * deg), b = ToSquareEdge(centre, angles[k + 1] * deg);
        // Swapping the two edge points for a clockwise sweep keeps the triangles wound
        // counterclockwise either way.
        if (sign < 0) out.insert(out.end(), {centre, b, a});
        else out.insert(out.end(), {centre, a, b});
    }
    return out;
}

// Appends to the last batch if texture, clip and depth test match, else opens a new one. Only the
// last batch is considered, as joining an older one would change the drawing order. It must also
// end beyond `_overlayCut`: with a model met at vertex 12, a batch ending at 12 is closed and the
// next vertices start their own.
void UiRenderer::Put(GLuint texture, const Clip& clip, const Vertex* vertices, std::size_t count) {
    bool same = !_batches.empty() && _batches.back().first + _batches.back().count > _overlayCut &&
                _batches.back().texture == texture && _batches.back().clip.on == clip.on &&
                _batches.back().depth == _depth &&
                (!clip.on || (_batches.back().clip.min == clip.min && _batches.back().clip.max == clip.max));
    if (!same) _batches.push_back({texture, clip, _vertices.size(), 0, _depth});
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    _batches.back().count += count;
}

// `area` and `uv` are left, bottom, right, top; the area is in fractions of the rectangle, so
// quads follow its rotation and scale through the corners.
void UiRenderer::Quad(GLuint texture, const Clip& clip, const Corners& c, Vector4 area, Vector4 uv, const Color& color,
                      float kind) {
    auto vertex = [&](float x, float y, float u, float v) {
        Vector3 p = c.At(x, y);
        return Vertex{p.x, p.y, p.z, u, v, color.r, color.g, color.b, color.a, kind};
    };
    Vertex q[6] = {vertex(area.x, area.y, uv.x, uv.y), vertex(area.z, area.y, uv.z, uv.y),
                   vertex(area.z, area.w, uv.z, uv.w), vertex(area.x, area.y, uv.x, uv.y),
                   vertex(area.z, area.w, uv.z, uv.w), vertex(area.x, area.w, uv.x, uv.w)};
    Put(texture, clip, q, 6);
}

// Filled wins over sliced, and both ignore preserveAspect. An image without a sprite or texture is
// drawn as a plain coloured rectangle from the white texture.
void UiRenderer::EmitImage(const Image& image, const Corners& c, float alpha, const Clip& clip) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    const TextureCache::Entry* tex = &_textures.White();
    Vector4 uv{0, 0, 1, 1};
    const Sprite* sprite = image.sprite.get();
    if (sprite && sprite->texture) {
        tex = &_textures.Get(sprite->texture.get());
        // The tint gives way to the placeholder colour but the opacity stays, so a faded image
        // still fades. The sprite's rect is skipped, as it refers to the size of the texture that
        // could not be loaded.
        if (tex->placeholder) color = TextureCache::PlaceholderColor.WithAlpha(color.a);
        else if (sprite->rect.z > 0 && sprite->rect.w > 0) {
            // Sprite rects are in texture pixels: x 32 and width 64 in a texture 256 wide give u
            // from 0.125 to 0.375.
            auto w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
            uv = {sprite->rect.x / w, sprite->rect.y / h, (sprite->rect.x + sprite->rect.z) / w,
                  (sprite->rect.y + sprite->rect.w) / h};
        }
    }
    float kind = image.MaterialForRendering().GetFloat("_Desaturate") > 0.5f ? DesaturatedKind : TextureKind;
    Vector2 size = image.Rect().Size();
    if (image.type == ImageType::Filled) {
        std::vector<Vector2> tris = FillTriangles(static_cast<int>(image.fillMethod), image.fillOrigin,
                                                  image.fillClockwise, image.fillAmount);
        std::vector<Vertex> vertices;
        vertices.reserve(tris.size());
        // The uv follow the point's place in the full rectangle, so a partial fill uncovers the
        // sprite instead of squeezing it.
        for (const Vector2& t : tris) {
            Vector3 p = c.At(t.x, t.y);
            vertices.push_back({p.x, p.y, p.z, uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y, color.r, color.g,
                                color.b, color.a, kind});
        }
        if (!vertices.empty()) Put(tex->id, clip, vertices.data(), vertices.size());
        return;
    }
    if (image.type == ImageType::Sliced && sprite && sprite->border != Vector4(0) && size.x > 0 && size.y > 0) {
        // Borders keep their size (one sprite pixel is 100 / pixelsPerUnit canvas units); the middle stretches.
        float unitsPerPixel = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
        Vector4 b = sprite->border * unitsPerPixel; // left, bottom, right, top
        // Borders too large for the rectangle shrink together until they meet: 30 + 30 units in a
        // width of 40 give a factor of 2/3, so each takes 20 and the middle column has no width.
        // The lower bound avoids dividing by zero when an axis has no border.
        float sx = std::min(1.0f, size.x / std::max(1e-3f, b.x + b.z));
        float sy = std::min(1.0f, size.y / std::max(1e-3f, b.y + b.w));
        float xs[4] = {0, b.x * sx / size.x, 1 - b.z * sx / size.x, 1};
        float ys[4] = {0, b.y * sy / size.y, 1 - b.w * sy / size.y, 1};
        Vector2 spriteSize = sprite->Size();
        if (spriteSize.x <= 0 || spriteSize.y <= 0) spriteSize = {static_cast<float>(tex->width), static_cast<float>(tex->height)};
        // Texture cuts use the border in sprite pixels, unaffected by the scaling above, so a
        // shrunk border still shows all of its picture.
        float us[4] = {uv.x, uv.x + sprite->border.x / spriteSize.x * (uv.z - uv.x),
                       uv.z - sprite->border.z / spriteSize.x * (uv.z - uv.x), uv.z};
        float vs[4] = {uv.y, uv.y + sprite->border.y / spriteSize.y * (uv.w - uv.y),
                       uv.w - sprite->border.w / spriteSize.y * (uv.w - uv.y), uv.w};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Quad(tex->id, clip, c, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, color,
                     kind);
        return;
    }
    Vector4 area{0, 0, 1, 1};
    if (image.preserveAspect && sprite && size.x > 0 && size.y > 0) {
        Vector2 s = sprite->Size();
        if (s.x > 0 && s.y > 0) {
            // Fits the sprite inside the rectangle, centred. A sprite of 200 x 100 in a square box
            // has aspect 2 against 1, so it keeps the full width and takes y from 0.25 to 0.75.
            float aspect = s.x / s.y, boxAspect = size.x / size.y;
            if (aspect > boxAspect) {
                float h = boxAspect / aspect;
                area = {0, 0.5f - h / 2, 1, 0.5f + h / 2};
            } else {
                float w = aspect / boxAspect;
                area = {0.5f - w / 2, 0, 0.5f + w / 2, 1};
            }
        }
    }
    Quad(tex->id, clip, c, area, uv, color, kind);
}

void UiRenderer::EmitRawImage(const RawImage& image, const Corners& c, float alpha, const Clip& clip) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    const TextureCache::Entry& tex = _textures.Get(image.texture.get());
    if (tex.placeholder) color = TextureCache::PlaceholderColor.WithAlpha(color.a);
    // uvRect holds a corner and a size, while Quad wants two corners.
    const Vector4& r = image.uvRect;
    Quad(tex.id, clip, c, {0, 0, 1, 1}, {r.x, r.y, r.x + r.z, r.y + r.w}, color, TextureKind);
}

void UiRenderer::EmitText(const Text& text, const Corners& c, Vector2 size, float alpha, const Clip& clip,
                          bool screenSpace) {
    // An empty rectangle must stop here, since glyph positions are divided by its size below.
    if (text.text.empty() || size.x <= 0 || size.y <= 0) return;
    Color color = text.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    // Corners of a screen-space canvas are in pixels, so a text 200 units wide that spans 400
    // pixels is rasterised at scale 2.
    float pixelScale = screenSpace ? glm::length(c.lr - c.ll) / size.x : 1.0f;
    std::vector<TextRun> runs = Runs(text, color);
    TextLayoutResult layout =
        text.bestFit ? TextLayout::LayoutToFit(_font, runs, size, text.alignment, text.lineSpacing, pixelScale,
                                               text.MinFontScale())
                     : TextLayout::Layout(_font, runs, size, text.alignment, text.lineSpacing, pixelScale, true);
    // The centre of the atlas's first texel: with the same uv at all four corners, a missing
    // character's box is sampled at one point and comes out uniform.
    const float white = 0.5f / static_cast<float>(_font.AtlasSize());
    for (const GlyphQuad& g : layout.quads) {
        Vector4 area{g.min.x / size.x, g.min.y / size.y, g.max.x / size.x, g.max.y / size.y};
        Color qc = g.missing ? TextureCache::PlaceholderColor.WithAlpha(color.a) : g.color;
        Vector4 uv = g.missing ? Vector4(white, white, white, white) : g.uv;
        if (g.shear == 0) {
            Quad(_atlasTexture, clip, c, area, uv, qc, GlyphKind);
            continue;
        }
        // The slant as a fraction of the width, because At takes fractions: shear 0.2 on a glyph
        // 20 high in a rectangle 100 wide moves the top edge by 0.04. Quad can't express this, so
        // the vertices are built here.
        float slant = g.shear * (g.max.y - g.min.y) / size.x;
        auto vertex = [&](float x, float y, float u, float v) {
            Vector3 p = c.At(x, y);
            return Vertex{p.x, p.y, p.z, u, v, qc.r, qc.g, qc.b, qc.a, GlyphKind};
        };
        Vertex q[6] = {vertex(area.x, area.y, uv.x, uv.y),         vertex(area.z, area.y, uv.z, uv.y),
                       vertex(area.z + slant, area.w, uv.z, uv.w), vertex(area.x, area.y, uv.x, uv.y),
                       vertex(area.z + slant, area.w, uv.z, uv.w), vertex(area.x + slant, area.w, uv.x, uv.w)};
        Put(_atlasTexture, clip, q, 6);
    }
}

// Emits an object's own graphics, then its models, then its children, which puts children on top.
// Opacity and clip are copies, so changes reach the subtree but not siblings.
void UiRenderer::Visit(SceneObject& object, float alpha, Clip clip, bool screenSpace) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    // Ends the walk for the whole subtree, even for a descendant group that ignores its parents.
    if (alpha <= 0) return;
    auto* rect = object.GetComponent<RectTransform>();
    Corners corners{};
    Vector2 size{0};
    if (rect) {
        Vector3 w[4];
        rect->GetWorldCorners(w);
        corners = {w[0], w[1], w[2], w[3]};
        size = rect->Size();
        // The scissor works on upright pixel rectangles, so masks act on screen-space canvases
        // only, and a rotated one clips to its bounding box. The clip also applies to graphics on
        // the mask's own object.
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled() && screenSpace) {
            Vector2 lo = glm::min(glm::min(Vector2(w[0]), Vector2(w[1])), glm::min(Vector2(w[2]), Vector2(w[3])));
            Vector2 hi = glm::max(glm::max(Vector2(w[0]), Vector2(w[1])), glm::max(Vector2(w[2]), Vector2(w[3])));
            // A nested mask narrows the outer one. Where they don't overlap, the upper bound is
            // lifted to the lower: 150..200 inside 0..100 gives the empty range 150..150, not an
            // inverted one.
            if (clip.on) {
                lo = glm::max(lo, clip.min);
                hi = glm::max(glm::min(hi, clip.max), lo);
            }
            clip = {true, lo, hi};
        }
    }
    if (rect)
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->Enabled()) continue;
            // Must be set before emitting, because Put reads `_depth` to choose or open a batch.
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                _depth = GlDepthFunction(graphic->MaterialForRendering().depthTest);
            if (auto* image = dynamic_cast<Image*>(component.get())) EmitImage(*image, corners, alpha, clip);
            else if (auto* raw = dynamic_cast<RawImage*>(component.get())) EmitRawImage(*raw, corners, alpha, clip);
            else if (auto* text = dynamic_cast<Text*>(component.get()))
                EmitText(*text, corners, size, alpha, clip, screenSpace);
        }
    // Models need no RectTransform, only a scene renderer to draw them.
    if (screenSpace && _scene)
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->Enabled()) continue;
            auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (!renderer || (!dynamic_cast<const MeshRenderer*>(renderer) && !dynamic_cast<const SkinnedMeshRenderer*>(renderer)))
                continue;
            // Drawn between what came before it and what comes after: UI quads after it start a batch.
            _overlays.push_back({renderer, object.GetTransform().LocalToWorldMatrix(), alpha, clip, _vertices.size()});
            _overlayCut = _vertices.size();
        }
    for (Transform* child : object.GetTransform().Children()) Visit(child->GetSceneObject(), alpha, clip, screenSpace);
}

void UiRenderer::Collect(Engine& engine, bool screenSpace) {
    std::vector<std::pair<Canvas*, SceneObject*>> canvases;
    for (Scene* scene : engine.Scenes().LoadedScenes())
        for (SceneObject* root : scene->RootObjects()) ForEachObject(*root, canvases);
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [&](const auto& c) { return c.first->IsScreenSpace() != screenSpace; }),
                   canvases.end());
    // Canvases equal in both keys keep the order in which the scenes were walked.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.first->ActivationOrder() < b.first->ActivationOrder();
    });
    // Laying out text can clear the atlas and move its generation on, leaving quads already
    // emitted with stale uv. A second pass starts from empty lists; its result is kept whatever
    // happens, so text that overfills the atlas can't loop forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        _vertices.clear();
        _batches.clear();
        _overlays.clear();
        _overlayCut = 0;
        unsigned generation = _font.Generation();
        for (const auto& [canvas, object] : canvases) Visit(*object, 1.0f, {}, screenSpace);
        if (_font.Generation() == generation) break; // else the atlas was cleared part way: lay out again
    }
}

void UiRenderer::Flush(const Matrix4& projection, bool depthTest, RenderStats& stats) {
    if (_vertices.empty() && _overlays.empty()) return;
    if (_font.Generation() != _uploadedGeneration || _font.DirtyRows().first != _font.DirtyRows().second) {
        // A new generation sends every row, otherwise only the changed ones go: dirty rows 64 to
        // 96 upload 32 rows, starting 64 atlas widths into the pixels.
        auto [from, to] = _font.Generation() != _uploadedGeneration ? std::pair<int, int>{0, _font.AtlasSize()}
                                                                    : _font.DirtyRows();
        glBindTexture(GL_TEXTURE_2D, _atlasTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, _font.AtlasSize(), to - from, GL_RED, GL_UNSIGNED_BYTE,
                        _font.Pixels().data() + static_cast<std::size_t>(from) * static_cast<std::size_t>(_font.AtlasSize()));
        _font.ClearDirty();
        _uploadedGeneration = _font.Generation();
    }
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(_shader.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    const Stream& stream = _streams[depthTest ? 0 : 1];
    glBindVertexArray(stream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    // All vertices go up at once, and batches address them by offset. Fresh storage on each call
    // spares waiting for draws still using the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    // UI is tested against the scene's depth in world space but writes none, so overlapping
    // graphics are layered by drawing order alone.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target gathers coverage: 0.5 drawn over 0 leaves 0.5, where
    // the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t overlay = 0;
    auto overlaysBefore = [&](std::size_t vertex) { // the canvas models met before this vertex
        if (overlay >= _overlays.size() || _overlays[overlay].vertex > vertex) return;
        // Models met at the same vertex are drawn together in the order they were met.
        for (; overlay < _overlays.size() && _overlays[overlay].vertex <= vertex; ++overlay) {
            const Overlay& o = _overlays[overlay];
            _scene->DrawOverlay(*o.renderer, o.world, projection, o.alpha, o.clip.on, o.clip.min, o.clip.max, stats);
        }
        // The scene renderer sets state of its own, so the UI's is put back before the next batch.
        // The uniforms belong to the program and needn't be set again.
        _shader.Use();
        glBindVertexArray(stream.vao);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
        glDisable(GL_CULL_FACE);
        if (depthTest) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    for (const Batch& b : _batches) {
        // Checking at batch starts is enough, since Put doesn't let a batch run across a model's
        // position.
        overlaysBefore(b.first);
        if (b.clip.on) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so partly covered pixels are kept: 10.4 to 20.2 becomes x = 10 and
            // width 11. glScissor rejects negative sizes, hence the clamp.
            auto x = static_cast<GLint>(std::floor(b.clip.min.x)), y = static_cast<GLint>(std::floor(b.clip.min.y));
            auto w = static_cast<GLsizei>(std::ceil(b.clip.max.x) - static_cast<float>(x));
            auto h = static_cast<GLsizei>(std::ceil(b.clip.max.y) - static_cast<float>(y));
            glScissor(x, y, std::max(0, w), std::max(0, h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (depthTest) glDepthFunc(b.depth);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    // Draws models met after the last vertex, including those of a canvas with no graphics at all.
    overlaysBefore(_vertices.size());
    // Later passes depend on this: a scissor left on would crop their clears, and with depth
    // writes off a depth clear does nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.uiQuads += static_cast<int>(_vertices.size() / 6);
}

void UiRenderer::DrawScreen(Engine& engine, Vector2 screen, RenderStats& stats) {
    Collect(engine, true);
    // One unit is one pixel with the origin at the lower left, which matches the scissor's
    // coordinates. The deep z range keeps tilted or offset elements from being cut away.
    Flush(glm::ortho(0.0f, screen.x, 0.0f, screen.y, -10000.0f, 10000.0f), false, stats);
}

void UiRenderer::DrawWorld(Engine& engine, const Matrix4& viewProjection, RenderStats& stats) {
    // World canvases use the camera's matrix and the depth test, so scene geometry in front hides
    // them unless a material's depth test says otherwise.
    Collect(engine, false);
    Flush(viewProjection, true, stats);
}

std::vector<TextRun> UiRenderer::Runs(const Text& text, const Color& color) {
    std::vector<TextRun> runs = RichText::Parse(text.text, text.richText, color, text.fontSize);
    bool bold = text.font == "Bold";
    // The font name is part of the report key, so each unknown name is reported once, with the
    // first text that used it.
    if (!bold && !text.font.empty() && text.font != "Regular")
        _report.Once("font-name:" + text.font, "Text on '" + text.GetSceneObject().Name() + "': unknown font '" +
                                                   text.font + "' (\"Regular\" or \"Bold\"); drawn with the regular font");
    if (bold)
        for (TextRun& run : runs) run.bold = true;
    return runs;
}

Vector2 UiRenderer::Measure(const Text& text) {
    std::vector<TextRun> runs = Runs(text, text.color);
    // Passing wrap as false makes the empty rectangle harmless. Best fit is not applied, and
    // glyphs this adds to the atlas are uploaded by the next Flush that has something to draw.
    return TextLayout::Layout(_font, runs, {0, 0}, TextAnchor::UpperLeft, text.lineSpacing, 1.0f, false).size;
}

} // namespace engine
