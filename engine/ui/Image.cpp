/*
 * Keeps the fill amount in range and reports the sprite's size to the layout.
 */
#include "engine/ui/Image.h"

#include "engine/math/Math.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount = math::Clamp01(amount);
}

void Image::SetSprite(std::shared_ptr<Sprite> newSprite) {
    // Setting the same sprite again returns here and leaves the layout clean.
    if (newSprite == sprite) return;
    sprite = std::move(newSprite);
    LayoutRebuilder::MarkLayoutDirty();
}

Vector2 Image::PreferredSize() const {
    return sprite ? sprite->Size() : Vector2(0);
}

} // namespace engine
