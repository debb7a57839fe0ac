/*
 * Eases a camera's position and aim towards its targets and fits the field of view to the screen.
 * Start snaps to the targets, then LateUpdate passes the frame time to Advance, which moves first
 * and turns last, so the rotation suits the new position. The eased look point is kept between
 * frames.
 */
#include "game/gameplay/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {
namespace {

// Frame-rate independent exponential approach.
float Approach(float damping, float deltaTime) {
    // A step as long as the damping covers 1 - 1/e, about 0.63 of the way; zero damping jumps
    // there and avoids the division.
    return damping <= 0 ? 1.0f : 1.0f - std::exp(-deltaTime / damping);
}

} // namespace

engine::Vector3 CameraRig::AimPoint() const {
    if (!lookTarget) return secondaryLookTarget ? secondaryLookTarget->Position() : _aim;
    if (!secondaryLookTarget) return lookTarget->Position();
    return engine::math::Lerp(lookTarget->Position(), secondaryLookTarget->Position(), secondaryLookWeight);
}

void CameraRig::FitView() {
    if (!_camera) return;
    const engine::Vector2 screen = GetEngine().GetInput().ScreenSize();
    // Starts from the authored angle each time, so repeated calls never widen an already widened
    // view.
    float fov = std::max(_authoredFieldOfView, minVerticalFieldOfView);
    if (minHorizontalFieldOfView > 0 && screen.x > 0 && screen.y > 0) {
        const float aspect = screen.x / screen.y;
        // Turns a horizontal angle into a vertical one: 60 degrees wide at aspect 0.5 gives tan 30
        // / 0.5 = 1.155, about 98 degrees tall.
        const float wide = 2 * std::atan(std::tan(minHorizontalFieldOfView * 0.5f * engine::math::Deg2Rad) / aspect) *
                           engine::math::Rad2Deg;
        fov = std::max(fov, wide);
    }
    _camera->fieldOfView = fov;
}

void CameraRig::Start() {
    _camera = GetSceneObject().GetComponent<engine::Camera>();
    if (_camera) _authoredFieldOfView = _camera->fieldOfView;
    FitView();
    if (followTarget) GetTransform().SetPosition(followTarget->Position());
    if (lookTarget || secondaryLookTarget) {
        _aim = AimPoint();
        _hasAim = true;
        GetTransform().LookAt(_aim);
    }
}

void CameraRig::LateUpdate() { Advance(GetEngine().GetTime().DeltaTime()); }

void CameraRig::Advance(float deltaTime) {
    FitView(); // the window may have been resized
    engine::Transform& t = GetTransform();
    if (followTarget)
        t.SetPosition(engine::math::LerpUnclamped(t.Position(), followTarget->Position(),
                                                  Approach(positionDamping, deltaTime)));
    if (!lookTarget && !secondaryLookTarget) return;
    const engine::Vector3 aim = AimPoint();
    // The first aim is taken whole, since there is no earlier point to ease from.
    _aim = _hasAim ? engine::math::LerpUnclamped(_aim, aim, Approach(lookDamping, deltaTime)) : aim;
    _hasAim = true;
    // An aim point on top of the rig gives no direction to look along, so the old rotation stays.
    if (engine::math::SqrMagnitude(_aim - t.Position()) > 1e-6f) t.LookAt(_aim);
}

} // namespace Velmora
