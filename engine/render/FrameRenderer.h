#pragma once
// Draws one frame of the engine into the current GL framebuffer: the main camera's 3D scene (or its
// background alone when there is no camera), world-space canvases, then the screen-space UI on top.
// Needs a current OpenGL 3.3 core (or ES 3.0) context; the window owns one. It draws one engine; it may
// outlive it but must not draw after it is gone. While it exists, UI texts
// report their preferred size from the real font. GL types stay inside the render library.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Engine;
class FontAtlas;
class RenderReport;

class FrameRenderer {
public:
    explicit FrameRenderer(Engine& engine);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the frame into a framebuffer of that many pixels.
    void Render(int pixelWidth, int pixelHeight);
    // The framebuffer's pixels as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels(int pixelWidth, int pixelHeight) const;

    const RenderStats& Stats() const { return _stats; }
    // While on, each frame's Stats().parts tells which meshes and objects its triangles came from
    // (the UI's quads as one part, two triangles each).
    void SetBreakdown(bool on);
    RenderSettings& Settings() { return _settings; }
    const RenderReport& Report() const;
    FontAtlas& Font();

private:
    struct Parts;
    Engine& _engine;
    std::unique_ptr<Parts> _parts;
    RenderSettings _settings;
    RenderStats _stats;
    bool _breakdown = false;
};

} // namespace engine
