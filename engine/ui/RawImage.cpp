/*
 * Prefers the shown part's pixel size: 256 wide with uvRect.z 0.5 gives 128.
 */
#include "engine/ui/RawImage.h"

namespace engine {

Vector2 RawImage::PreferredSize() const {
    if (!texture) return Vector2(0);
    return {static_cast<float>(texture->width) * uvRect.z, static_cast<float>(texture->height) * uvRect.w};
}

} // namespace engine
