#pragma once
// Smooths the display of a rigid body between physics steps: keeps the body's pose at the last two
// steps and places its own object between them by the time since the last step.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

class InterpolateRigidBody final : public engine::Behaviour {
public:
    engine::Rigidbody* rigidBody = nullptr; // authored

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Vector3 _p1{0}, _p2{0};
    engine::Quaternion _r1 = engine::math::Identity(), _r2 = engine::math::Identity();
};

} // namespace Velmora
