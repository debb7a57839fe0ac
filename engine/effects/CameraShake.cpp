/*
 * Drives a decaying wobble through the camera's shakeOffset. Shake sets a peak strength and a time
 * left, and LateUpdate counts that time down and rewrites the offset each frame until it is zero.
 */
#include "engine/effects/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CameraShake::Awake() { _camera = GetSceneObject().GetComponent<Camera>(); }

void CameraShake::Shake(float strength, float seconds) {
    if (!shakeEnabled || strength <= 0 || seconds <= 0) return;
    // Strength() must be read before _length and _left change, since it depends on both. With
    // _strength 0.3 and half the time left, adding 0.1 gives 0.15 + 0.1 = 0.25.
    _strength = std::min(maxStrength, Strength() + strength);
    _length = std::max(seconds, _left);
    _left = _length;
}

void CameraShake::LateUpdate() {
    if (!_camera) return;
    if (!shakeEnabled) _left = 0;
    if (_left <= 0) {
        _camera->shakeOffset = Vector3(0);
        return;
    }
    _left = std::max(0.0f, _left - GetEngine().GetTime().UnscaledDeltaTime());
    const float t = GetEngine().GetTime().UnscaledTime() * frequency;
    const float s = Strength();
    // Incommensurate sines: an irregular wobble that is the same every run.
    _camera->shakeOffset = Vector3(s * (std::sin(t * 6.283f) * 0.7f + std::sin(t * 2.71f * 6.283f) * 0.3f),
                                   s * (std::sin(t * 1.37f * 6.283f + 1.3f) * 0.7f + std::sin(t * 3.3f * 6.283f) * 0.3f),
                                   0.0f);
}

void CameraShake::OnDisable() {
    _left = 0;
    if (_camera) _camera->shakeOffset = Vector3(0);
}

} // namespace engine
