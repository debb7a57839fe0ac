/*
 * Hands the direction's x and z to the main camera as a screen vector; its y plays no part.
 */
#include "game/gameplay/camera/CameraService.h"

#include "engine/scene/Camera.h"

namespace Velmora {

engine::Vector3 CameraService::TransformDirection(const engine::Vector3& direction, const engine::Vector3& at) const {
    if (!MainCamera) return direction;
    return MainCamera->ScreenDirectionOnPlane(engine::Vector2(direction.x, direction.z), at);
}

} // namespace Velmora
