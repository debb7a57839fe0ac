#pragma once
// A region of a texture drawn by UI images: {"type": "Sprite", "texture": "Icons", "rect": [0, 0, 64, 64],
// "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}. `rect` is x, y, width, height in pixels (a zero width or
// height means the whole texture); `border` the left, bottom, right and top insets of a sliced image.

#include <memory>

#include "engine/data/Asset.h"
#include "engine/effects/Texture.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite final : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Vector4 rect{0, 0, 0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;

    // Size in pixels (the rect's, or the texture's when the rect has no size).
    Vector2 Size() const {
        if (rect.z > 0 && rect.w > 0) return {rect.z, rect.w};
        return texture ? Vector2(static_cast<float>(texture->width), static_cast<float>(texture->height))
                       : Vector2(0);
    }
};

} // namespace engine
