/*
 * Smooths a position and an aim point separately, then turns the transform towards the smoothed
 * aim. Start snaps both to their targets, and each LateUpdate hands the frame time to Advance,
 * which moves first and looks second. The aim carries over between frames, with a flag that tells
 * whether it holds a real point yet.
 */
#include "game/gameplay/camera/CameraRig.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace Velmora {
namespace {

// Frame-rate independent exponential approach.
float Approach(float damping, float deltaTime) {
    // With damping 0.25 and a step of 0.25 s this gives 1 - e^-1, about 0.63; zero or negative
    // damping jumps straight to the target.
    return damping <= 0 ? 1.0f : 1.0f - std::exp(-deltaTime / damping);
}

} // namespace

engine::Vector3 CameraRig::AimPoint() const {
    if (!lookTarget) return secondaryLookTarget ? secondaryLookTarget->Position() : _aim;
    if (!secondaryLookTarget) return lookTarget->Position();
    return engine::math::Lerp(lookTarget->Position(), secondaryLookTarget->Position(), secondaryLookWeight);
}

void CameraRig::Start() {
    if (followTarget) GetTransform().SetPosition(followTarget->Position());
    if (lookTarget || secondaryLookTarget) {
        _aim = AimPoint();
        _hasAim = true;
        GetTransform().LookAt(_aim);
    }
}

void CameraRig::LateUpdate() { Advance(GetEngine().GetTime().DeltaTime()); }

void CameraRig::Advance(float deltaTime) {
    engine::Transform& t = GetTransform();
    if (followTarget)
        t.SetPosition(engine::math::LerpUnclamped(t.Position(), followTarget->Position(),
                                                  Approach(positionDamping, deltaTime)));
    if (!lookTarget && !secondaryLookTarget) return;
    const engine::Vector3 aim = AimPoint();
    _aim = _hasAim ? engine::math::LerpUnclamped(_aim, aim, Approach(lookDamping, deltaTime)) : aim;
    _hasAim = true;
    // An aim within 0.001 units of the rig gives no usable direction, so the rotation is kept.
    if (engine::math::SqrMagnitude(_aim - t.Position()) > 1e-6f) t.LookAt(_aim);
}

} // namespace Velmora
