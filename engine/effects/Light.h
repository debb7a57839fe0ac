#pragma once
// The scene's lighting as data: one directional light shining along its object's forward (+Z) axis
// with `color` times `intensity`, and the hemisphere ambient that surfaces facing up (`skyAmbient`)
// and down (`groundAmbient`) receive. The renderer lights every mesh with the first enabled Light of
// the most recently loaded scene that has one, so a level's light overrides the core scene's; with
// none loaded it uses its built-in light. Headless code only carries the values.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Light final : public Component {
public:
    // Authored.
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 0.62f;
    Color skyAmbient{0.46f, 0.52f, 0.64f, 1};
    Color groundAmbient{0.34f, 0.30f, 0.30f, 1};
};

} // namespace engine
