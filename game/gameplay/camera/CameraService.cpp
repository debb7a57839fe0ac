/*
 * Flattens the camera's current forward onto the ground and rotates directions by the arc from
 * world forward to it, so a turned camera takes effect on the next call.
 */
#include "game/gameplay/camera/CameraService.h"

#include "engine/scene/Transform.h"

namespace Velmora {

engine::Vector3 CameraService::CameraForward() const {
    if (!CameraTransform) return engine::math::Forward;
    engine::Vector3 f = CameraTransform->Forward();
    f.y = 0;
    return f;
}

engine::Vector3 CameraService::TransformDirection(const engine::Vector3& direction) const {
    const engine::Vector3 f = CameraForward();
    return engine::math::FromToRotation(engine::math::Forward, f) * direction;
}

} // namespace Velmora
