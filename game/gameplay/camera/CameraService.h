#pragma once
// The main camera's heading, for turning screen-relative directions into the world. The camera's
// transform is captured once, when the service is made; a camera made later is not seen.

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace Velmora {

class CameraService {
public:
    // `cameraTransform` may be null (no camera): directions then pass unchanged.
    explicit CameraService(engine::Transform* cameraTransform) : CameraTransform(cameraTransform) {}

    // Rotates `direction` (x = right on the screen, z = up the screen) by the camera's horizontal
    // heading: the shortest-arc rotation from the world forward axis onto the camera's ground
    // forward. A joystick deflection (x, y) goes in as (x, 0, y).
    engine::Vector3 TransformDirection(const engine::Vector3& direction) const;
    // The camera's forward with y set to 0 (not normalised).
    engine::Vector3 CameraForward() const;

    engine::Transform* CameraTransform;
};

} // namespace Velmora
