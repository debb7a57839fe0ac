#include "engine/ui/Image.h"

#include "engine/math/Math.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount = math::Clamp01(amount);
}

Vector2 Image::PreferredSize() const {
    return sprite ? sprite->Size() : Vector2(0);
}

} // namespace engine
