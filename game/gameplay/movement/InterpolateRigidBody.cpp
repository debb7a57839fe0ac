/*
 * Blends the transform between the body's last two sampled poses, so it trails the newest one by
 * up to a fixed step.
 */
#include "game/gameplay/movement/InterpolateRigidBody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void InterpolateRigidBody::Awake() {
    engine::Transform& t = GetTransform();
    _p1 = _p2 = t.Position();
    _r1 = _r2 = t.Rotation();
}

void InterpolateRigidBody::FixedUpdate() {
    if (!rigidBody) return;
    _p1 = _p2;
    _r1 = _r2;
    _p2 = rigidBody->Position();
    _r2 = rigidBody->Rotation();
}

void InterpolateRigidBody::Update() {
    if (!rigidBody) return;
    const engine::Time& time = GetEngine().GetTime();
    const float step = time.FixedDeltaTime();
    // With a step of 0.02 s, 0.005 s after the last one gives 0.25; a zero step shows the newest
    // pose.
    const float t = engine::math::Clamp01(step > 0 ? (time.GameTime() - time.FixedTime()) / step : 1);
    GetTransform().SetPositionAndRotation(_p1 + (_p2 - _p1) * t, engine::math::Nlerp(_r1, _r2, t));
}

} // namespace Velmora
