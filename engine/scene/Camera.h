#pragma once
// A perspective camera on a scene object. Converts between screen pixels (origin bottom-left, the
// engine's screen size) and the world. The renderer draws through the main camera; headless, the same
// maths serves touch picking, the game's screen-to-world directions and the bot's finger.
//
// The one screen convention of the engine: the world is left-handed (X right, Y up, Z forward, as
// LookRotation builds its axes), and a camera shows its object's +X on the right of the screen, +Y up
// and +Z into the screen. ViewMatrix is the only place that turns this into GL's eye space, so the
// picture, picking, WorldToScreenPoint and ScreenDirectionOnPlane agree by construction. Rules that
// take a direction from the finger read it through ScreenDirectionOnPlane; code that wants to touch
// something drawn on screen finds it with WorldToScreenPoint. Never derive either from the camera's
// axes by hand.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
};

class Camera final : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // A displacement in the camera's own axes (x right, y up, z forward) that only the picture sees:
    // a shake moves the drawn view while picking and screen positions keep the rig's placement.
    Vector3 shakeOffset{0};

    // The enabled camera of an active object tagged "MainCamera", else the first enabled camera.
    static Camera* Main(Engine& engine);

    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewMatrix() const;
    // The view the renderer draws through: ViewMatrix moved by shakeOffset.
    Matrix4 RenderViewMatrix() const;
    Ray ScreenPointToRay(const Vector2& pixel) const;
    // x, y in pixels; z is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The horizontal world direction that is drawn along `screenDirection` (pixels, y up) where
    // `point` is drawn: a finger stroke from the point's picture, laid onto the level plane through
    // the point. Its length is the length of `screenDirection`. When the plane cannot be hit there
    // (the point behind the camera, a camera looking along the horizon), the camera's heading turns it
    // instead: screen right to the camera's right, screen up to its forward, both on the ground.
    Vector3 ScreenDirectionOnPlane(const Vector2& screenDirection, const Vector3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Aspect() const;
};

} // namespace engine
