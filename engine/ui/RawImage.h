#pragma once
// A UI image of a whole texture (or a render target), showing the part `uvRect` (x, y, width, height in
// texture coordinates).

#include <memory>

#include "engine/effects/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class RawImage final : public Graphic, public LayoutInput {
public:
    // Authored.
    std::shared_ptr<Texture> texture;
    Vector4 uvRect{0, 0, 1, 1};

    Vector2 PreferredSize() const override;

protected:
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override {
        const bool t = Differs(_seenTexture, texture.get());
        return Differs(_seenUv, uvRect) || t;
    }

private:
    const Texture* _seenTexture = nullptr;
    Vector4 _seenUv{0, 0, 1, 1};
};

} // namespace engine
