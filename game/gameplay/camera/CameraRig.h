#pragma once
// The camera rig on the main camera: eases its position towards `followTarget` and its aim towards
// a point between `lookTarget` (the player) and `secondaryLookTarget` (the basket), so that the
// character and the basket stay in a portrait frame. Damping is the time in seconds to cover about
// two thirds of the remaining distance. With no targets it stays where it is.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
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

    // Moves the rig for `deltaTime` seconds (LateUpdate passes the frame's time).
    void Advance(float deltaTime);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 AimPoint() const;
    engine::Vector3 _aim{0};
    bool _hasAim = false;
};

} // namespace Velmora
