#pragma once
// A UI image of a whole texture (or a render target), showing the part `uvRect` (x, y, width, height in
// texture coordinates).

#include <memory>

#include "engine/effects/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    // Authored.
    std::shared_ptr<Texture> texture;
    Vector4 uvRect{0, 0, 1, 1};

    Vector2 PreferredSize() const override;
};

} // namespace engine
