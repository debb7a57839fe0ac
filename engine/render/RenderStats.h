#pragma once
// What the last frame cost the renderer: GL draw calls and what they drew.

#include <string>
#include <vector>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;   // mesh instances that passed culling
    int meshesCulled = 0;  // outside the camera's view
    int triangles = 0;     // of the meshes drawn
    int particles = 0;
    int uiQuads = 0;
    int blobShadows = 0;

    // One mesh as drawn by objects of one name (a stand's "Stand/Fan" spheres, every "Ball/Look"):
    // where a frame's triangles go. Filled only while FrameRenderer::SetBreakdown is on.
    struct Part {
        std::string mesh;   // the mesh name ("Sphere", "models/Hoop.gltf"); "(ribbons)" for lines and trails
        std::string object; // the drawing objects' parent (without its number) and name
        int instances = 0;
        int triangles = 0;
        int culled = 0;
    };
    std::vector<Part> parts; // most triangles first

    // The parts as a table for a developer's eyes, one line a part.
    std::string BreakdownText() const;
};

} // namespace engine
