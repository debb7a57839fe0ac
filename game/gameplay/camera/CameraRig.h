#pragma once
// The camera rig on the main camera: eases its position towards `followTarget` and its aim towards
// a point between `lookTarget` (the player) and `secondaryLookTarget` (the basket), so that the
// character and the basket stay in a portrait frame. Damping is the time in seconds to cover about
// two thirds of the remaining distance. With no targets it stays where it is.
// On a screen narrower than the camera's authored view (a tall phone), the view opens upwards until
// it is at least minHorizontalFieldOfView wide, so the opponent beside the player, the basket and a
// ball in flight stay in the frame at 9:16 and 9:19.5 as they do at 3:4. On a wider screen (3:4) the
// view is at least minVerticalFieldOfView tall, so the basket stays below the HUD's top band there too.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Transform;
}

namespace Velmora {

class CameraRig final : public engine::Behaviour {
public:
    engine::Transform* followTarget = nullptr;
    engine::Transform* lookTarget = nullptr;
    engine::Transform* secondaryLookTarget = nullptr;
    float positionDamping = 0.25f;
    float lookDamping = 0.15f;
    float secondaryLookWeight = 0.35f; // 0: aim at the player, 1: at the basket
    float minHorizontalFieldOfView = 0;  // degrees; 0 keeps the camera's own vertical view
    float minVerticalFieldOfView = 0;    // degrees; 0 keeps the camera's own vertical view

    // Moves the rig for `deltaTime` seconds (LateUpdate passes the frame's time).
    void Advance(float deltaTime);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 AimPoint() const;
    void FitView();
    engine::Camera* _camera = nullptr;
    float _authoredFieldOfView = 60;
    engine::Vector3 _aim{0};
    bool _hasAim = false;
};

} // namespace Velmora
