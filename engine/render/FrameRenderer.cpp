#include "engine/render/FrameRenderer.h"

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

struct FrameRenderer::Parts {
    RenderReport report;
    TextureCache textures;
    FontAtlas font;
    SceneRenderer scene;
    UiRenderer ui;

    explicit Parts(Engine& engine)
        : textures(engine.Config().dataRoot, report), font(report), scene(engine.Config().dataRoot, report, textures),
          ui(report, textures, font, &scene) {}
};

FrameRenderer::FrameRenderer(Engine& engine) : _engine(engine), _parts(std::make_unique<Parts>(engine)) {
    Text::SetMeasure([this](const Text& text) { return _parts->ui.Measure(text); });
}

FrameRenderer::~FrameRenderer() { Text::SetMeasure({}); }

const RenderReport& FrameRenderer::Report() const { return _parts->report; }
FontAtlas& FrameRenderer::Font() { return _parts->font; }

void FrameRenderer::Render(int pixelWidth, int pixelHeight) {
    _stats = {};
    glViewport(0, 0, pixelWidth, pixelHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Camera* camera = Camera::Main(_engine);
    Color background = camera ? camera->backgroundColor : Color{0.08f, 0.1f, 0.18f, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        _parts->scene.Draw(_engine, *camera, &_engine.GetModule<PoseInterpolator>(), _settings, _stats);
        _parts->ui.DrawWorld(_engine, _parts->scene.ViewProjection(), _stats);
    }
    Vector2 screen = _engine.GetInput().ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) screen = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    _parts->ui.DrawScreen(_engine, screen, _stats);
}

std::vector<std::uint8_t> FrameRenderer::ReadPixels(int pixelWidth, int pixelHeight) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    const std::size_t row = static_cast<std::size_t>(pixelWidth) * 4;
    for (int y = 0; y < pixelHeight / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(pixelHeight - 1 - y) * row));
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

} // namespace engine
