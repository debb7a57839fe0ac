#pragma once
// A perspective camera on a scene object: looks along its object's +Z, Y up. Converts between
// screen pixels (origin bottom-left, the engine's screen size) and the world. The renderer draws
// through the main camera; headless, the same maths serves touch picking.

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

    // The enabled camera of an active object tagged "MainCamera", else the first enabled camera.
    static Camera* Main(Engine& engine);

    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewMatrix() const;
    Ray ScreenPointToRay(const Vector2& pixel) const;
    // x, y in pixels; z is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Aspect() const;
};

} // namespace engine
