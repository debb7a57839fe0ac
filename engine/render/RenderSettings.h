#pragma once
// The scene's lighting: one directional light and a sky/ground ambient, plus the background gradient
// drawn behind everything (its top is the main camera's background colour).

#include "engine/math/Math.h"

namespace engine {

struct RenderSettings {
    Vector3 lightDirection{0.35f, -1.0f, 0.55f}; // the way the light travels
    Color lightColor{0.62f, 0.60f, 0.56f, 1};
    Color skyAmbient{0.46f, 0.52f, 0.64f, 1};
    Color groundAmbient{0.34f, 0.30f, 0.30f, 1};
    float horizonLightening = 0.55f; // how much lighter the background gets towards the bottom
    // The 3D scene's share of the framebuffer's resolution (0.25..1): below 1 it is drawn smaller and
    // stretched, while the screen UI keeps every pixel (the browser's frame-time governor sets it).
    float sceneScale = 1.0f;
};

} // namespace engine
