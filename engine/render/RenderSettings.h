#pragma once
// The scene's lighting: one directional light and a sky/ground ambient, plus the background gradient
// drawn behind everything (its top is the main camera's background colour).

#include "engine/math/Math.h"

namespace engine {

struct RenderSettings {
    Vector3 lightDirection{0.35f, -1.0f, 0.55f}; // the way the light travels
    Color lightColor{0.78f, 0.74f, 0.68f, 1};
    Color skyAmbient{0.58f, 0.66f, 0.80f, 1};
    Color groundAmbient{0.40f, 0.36f, 0.36f, 1};
    float horizonLightening = 0.55f; // how much lighter the background gets towards the bottom
};

} // namespace engine
