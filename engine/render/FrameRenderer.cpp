/*
 * Draws a frame in a fixed order: clear, 3D scene, world canvases, then screen UI. With a scene
 * scale below 1, the first three go to a smaller off-screen target that is stretched over the
 * frame before the screen UI is drawn at full resolution. Parts owns the drawers and that target,
 * and the drawers share one report, texture cache and font atlas. Statistics restart with each
 * Render and are passed through every drawing step.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/render/RenderReport.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"

namespace engine {

// Member order matters: scene and ui are constructed from the members above them and are destroyed
// before them. The destructor makes GL calls, so the context must still be current.
struct FrameRenderer::Parts {
    RenderReport report;
    TextureCache textures;
    FontAtlas font;
    SceneRenderer scene;
    UiRenderer ui;
    // The smaller target the scene is drawn into while RenderSettings::sceneScale is below 1.
    GLuint sceneTarget = 0, sceneColour = 0, sceneDepth = 0;
    int targetWidth = 0, targetHeight = 0;

    explicit Parts(Engine& engine)
        : textures(engine.Config().dataRoot, report), font(report), scene(engine.Config().dataRoot, report, textures),
          ui(report, textures, font, &scene) {}
    ~Parts() { DropTarget(); }

    // Can be called repeatedly, as zero names are skipped. Zeroing the size makes the next
    // BindTarget build anew.
    void DropTarget() {
        if (sceneTarget) glDeleteFramebuffers(1, &sceneTarget);
        if (sceneColour) glDeleteRenderbuffers(1, &sceneColour);
        if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
        sceneTarget = sceneColour = sceneDepth = 0;
        targetWidth = targetHeight = 0;
    }
    // Binds a target of that size for drawing; false (and nothing bound) when the driver refuses it.
    bool BindTarget(int width, int height) {
        // The target is kept while the size stays the same, so storage is allocated only on a
        // change.
        if (width != targetWidth || height != targetHeight) {
            DropTarget();
            glGenFramebuffers(1, &sceneTarget);
            glGenRenderbuffers(1, &sceneColour);
            glGenRenderbuffers(1, &sceneDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, sceneColour);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColour);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
            const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (!complete) {
                // The stored size stays 0 after a refusal, so the next call tries again.
                DropTarget();
                return false;
            }
            targetWidth = width;
            targetHeight = height;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
        return true;
    }
};

FrameRenderer::FrameRenderer(Engine& engine) : _engine(engine), _parts(std::make_unique<Parts>(engine)) {
    Text::SetMeasure([this](const Text& text) { return _parts->ui.Measure(text); });
}

// The callback holds a pointer to this renderer, so it is removed before the parts it measures
// with are destroyed.
FrameRenderer::~FrameRenderer() { Text::SetMeasure({}); }

const RenderReport& FrameRenderer::Report() const { return _parts->report; }
FontAtlas& FrameRenderer::Font() { return _parts->font; }

// The flag is kept here as well because Render itself adds the UI part and sorts the list.
void FrameRenderer::SetBreakdown(bool on) {
    _breakdown = on;
    _parts->scene.SetBreakdown(on);
}

void FrameRenderer::Render(int pixelWidth, int pixelHeight) {
    _stats = {};
    // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
    // otherwise limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Camera* camera = Camera::Main(_engine);
    Color background = camera ? camera->backgroundColor : Color{0.08f, 0.1f, 0.18f, 1};
    // The scene at a share of the resolution: drawn into a smaller target, then stretched over the frame.
    const float scale = std::clamp(_settings.sceneScale, 0.25f, 1.0f);
    // Rounded to the nearest pixel and at least 1: 1281 at scale 0.5 gives 641. A setting of 0.1
    // is raised to 0.25 first.
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelWidth) * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) * scale)));
    // BindTarget runs last, only when a target is wanted. If it fails, the scene is drawn at full
    // size instead.
    const bool scaled = camera && scale < 1.0f && _parts->BindTarget(sceneWidth, sceneHeight);
    if (scaled) glViewport(0, 0, sceneWidth, sceneHeight);
    else glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        _parts->scene.Draw(_engine, *camera, &_engine.GetModule<PoseInterpolator>(), _settings, _stats);
        _parts->ui.DrawWorld(_engine, _parts->scene.ViewProjection(), _stats);
    }
    if (scaled) {
        // Linear filtering is allowed for colour only, so depth is not copied.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _parts->sceneTarget);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, pixelWidth, pixelHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, pixelWidth, pixelHeight);
        // The earlier clear went to the small target, so the window's depth still has to be
        // cleared before the screen UI.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Vector2 screen = _engine.GetInput().ScreenSize();
    // Falls back to the framebuffer size while the input has no usable screen size.
    if (screen.x <= 0 || screen.y <= 0) screen = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    _parts->ui.DrawScreen(_engine, screen, _stats);
    if (_breakdown) {
        // Added after DrawScreen, so screen quads are in the count; 30 quads make 60 triangles.
        // The stable sort keeps parts with equal triangles in the order they were added.
        if (_stats.uiQuads > 0) _stats.parts.push_back({"(UI quads)", "", _stats.uiQuads, 2 * _stats.uiQuads, 0});
        std::stable_sort(_stats.parts.begin(), _stats.parts.end(),
                         [](const RenderStats::Part& a, const RenderStats::Part& b) { return a.triangles > b.triangles; });
    }
}

// Reads the framebuffer bound for reading and waits for its drawing to finish. Pack alignment
// stays at 1 afterwards.
std::vector<std::uint8_t> FrameRenderer::ReadPixels(int pixelWidth, int pixelHeight) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    const std::size_t row = static_cast<std::size_t>(pixelWidth) * 4;
    // Swaps each row with its mirror. With height 5, rows 0 and 4 and rows 1 and 3 change places
    // and row 2 stays.
    for (int y = 0; y < pixelHeight / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(pixelHeight - 1 - y) * row));
    // Blending can leave alpha below 255 in the framebuffer, so the image is made opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

} // namespace engine
