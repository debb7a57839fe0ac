/*
 * Awake splits amount into a unit axis and a rate in degrees per second, and Turn applies one
 * frame of it in one of three ways, with eulerAngles taking precedence over isLocal. As the split
 * is made once, a later change of amount reaches only the Euler way, while speedFactor is read on
 * each turn.
 */
#include "game/gameplay/obstacles/Rotate.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Velmora {
namespace {

// std::fmod keeps the sign of its input: -30 stays -30 and is lifted to 330, while 390 becomes 30.
float Wrap360(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

} // namespace

void Rotate::Awake() {
    _transform = &GetSceneObject().GetTransform();
    _parentTransform = _transform->Parent();
    _amount = engine::math::Magnitude(amount);
    // A length near zero gives a zero axis, which avoids the division and makes both axis ways
    // return early.
    _axis = _amount > 1e-5f ? amount / _amount : engine::Vector3(0);
    _localAxis = _parentTransform ? _parentTransform->Rotation() * _axis : _axis;
    _rotationCached = _transform->Rotation();
}

void Rotate::Update() { Turn(GetEngine().GetTime().DeltaTime()); }

void Rotate::Turn(float dt) {
    if (!_transform) return;
    if (eulerAngles) {
        const engine::Vector3 e = _transform->LocalEulerAngles();
        const engine::Vector3 wrapped(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z));
        _transform->SetLocalEulerAngles(wrapped + amount * dt * speedFactor);
    } else if (isLocal) {
        _localAxis = _parentTransform ? _parentTransform->Rotation() * _axis : _axis;
        if (engine::math::SqrMagnitude(_localAxis) < 1e-10f) return;
        _transform->SetLocalRotation(_transform->LocalRotation() *
                                     engine::math::AngleAxis(_amount * dt * speedFactor, _localAxis));
    } else {
        if (engine::math::SqrMagnitude(_axis) < 1e-10f) return;
        // The turn builds up in the cached rotation, so a rotation set by other code is
        // overwritten on the next frame.
        _rotationCached = _rotationCached * engine::math::AngleAxis(_amount * dt * speedFactor, _axis);
        _transform->SetRotation(_rotationCached);
    }
}

} // namespace Velmora
