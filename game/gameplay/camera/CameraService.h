#pragma once
// The main camera, for turning a finger's direction on the screen into the world. The camera is
// captured once, when the service is made; a camera made later is not seen. The screen convention
// itself lives in engine::Camera (Camera.h): this service only asks it.

#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace Velmora {

class CameraService {
public:
    // `camera` may be null (no camera): directions then pass unchanged.
    explicit CameraService(engine::Camera* camera) : MainCamera(camera) {}

    // The ground direction (y = 0) that is drawn along `direction` (x = right on the screen, z = up
    // the screen) where `at` is drawn, with the same length. A joystick deflection or a swipe (x, y)
    // goes in as (x, 0, y), from the player's position: the character runs, and the ball flies, the
    // way the finger points on the picture.
    engine::Vector3 TransformDirection(const engine::Vector3& direction, const engine::Vector3& at) const;

    engine::Camera* MainCamera;
};

} // namespace Velmora
