#pragma once
// Spins its object every rendered frame by `amount` (axis = direction, degrees per second = length)
// × speedFactor: added to the local Euler angles (eulerAngles), about the axis in the parent's frame
// (isLocal), or else about the world axis.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace Velmora {

class Rotate final : public engine::Behaviour {
public:
    // Authored.
    engine::Vector3 amount{0, 90, 0};
    bool isLocal = false;
    bool eulerAngles = false;
    float speedFactor = 1;

    // One frame of `dt` seconds (Update calls it with the frame time).
    void Turn(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;
    engine::Transform* _parentTransform = nullptr;
    engine::Vector3 _axis{0};
    engine::Vector3 _localAxis{0};
    float _amount = 0;
    engine::Quaternion _rotationCached{1, 0, 0, 0};
};

} // namespace Velmora
