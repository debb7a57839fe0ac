#pragma once
// A short shake of the camera on its object, for the picture only: it writes the camera's
// shakeOffset (see Camera), so whatever places the camera (a rig, a tween) keeps doing so and
// picking, screen positions and the game never see the shake. Shake() adds to what is still
// shaking, up to `maxStrength`; the offset is a sum of sines of unscaled time (no random numbers),
// fading out over the shake's length. Off while `enabled` is false (reduced motion).

#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;

class CameraShake final : public Behaviour {
public:
    // Authored.
    float maxStrength = 0.35f; // world units
    float frequency = 22;      // Hz
    bool shakeEnabled = true;

    // Strength in world units, `seconds` until it has faded out.
    void Shake(float strength, float seconds);
    float Strength() const { return _strength * Envelope(); }
    bool Shaking() const { return _left > 0; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Envelope() const { return _length > 0 ? _left / _length : 0.0f; }

    Camera* _camera = nullptr;
    float _strength = 0, _length = 0, _left = 0;
};

} // namespace engine
