#pragma once
// What the last frame cost the renderer: GL draw calls and what they drew.

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;   // mesh instances that passed culling
    int meshesCulled = 0;  // outside the camera's view
    int triangles = 0;     // of the meshes drawn
    int particles = 0;
    int uiQuads = 0;
    int blobShadows = 0;
};

} // namespace engine
