#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct CameraRegistry final : EngineModule {
    explicit CameraRegistry(Engine&) {}
    std::vector<Camera*> cameras;
};

} // namespace

void Camera::OnEnable() { GetEngine().GetModule<CameraRegistry>().cameras.push_back(this); }

// Main must not return a disabled camera; enabling it again puts it at the back of the list.
void Camera::OnDisable() {
    auto& cameras = GetEngine().GetModule<CameraRegistry>().cameras;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// The earliest enabled camera tagged MainCamera wins, else the earliest enabled one; null when
// there is none.
Camera* Camera::Main(Engine& engine) {
    auto* registry = engine.FindModule<CameraRegistry>();
    if (!registry || registry->cameras.empty()) return nullptr;
    for (Camera* c : registry->cameras)
        if (c->GetSceneObject().CompareTag("MainCamera")) return c;
    return registry->cameras.front();
}

float Camera::Aspect() const {
    Vector2 screen = GetEngine().GetInput().ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspective(fieldOfView * math::Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Matrix4 Camera::ViewMatrix() const {
    // GL's eye space is right-handed and looks down -Z; our cameras look down +Z with +X on the right:
    // a mirror in Z alone (the renderer culls with clockwise front faces because of it).
    Matrix4 flip = glm::scale(Matrix4(1), Vector3(1, 1, -1));
    return flip * GetTransform().WorldToLocalMatrix();
}

Matrix4 Camera::RenderViewMatrix() const {
    // Moving the eye by d moves the world by -d in view space, where +X is the camera's left and -Z
    // its forward (the flip above): the camera's (x, y, z) is (-x, y, -z) there.
    return glm::translate(Matrix4(1), Vector3(shakeOffset.x, -shakeOffset.y, shakeOffset.z)) * ViewMatrix();
}

Ray Camera::ScreenPointToRay(const Vector2& pixel) const {
    Vector2 screen = GetEngine().GetInput().ScreenSize();
    // Maps pixels to -1..1: on an 800x600 screen (600, 150) becomes (0.5, -0.5). An axis of size
    // zero gives its centre.
    Vector2 ndc{screen.x > 0 ? pixel.x / screen.x * 2 - 1 : 0, screen.y > 0 ? pixel.y / screen.y * 2 - 1 : 0};
    Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
    Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearPoint) / nearPoint.w;
    Vector3 b = Vector3(farPoint) / farPoint.w;
    // The ray starts on the near plane, not at the camera's position.
    return {a, math::Normalize(b - a)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector2 screen = GetEngine().GetInput().ScreenSize();
    Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1);
    // Depth is z in the camera's local space, negative behind it, not a depth-buffer value.
    float depth = GetTransform().InverseTransformPoint(world).z;
    // For a point in the camera's own plane w is near 0 and the divide would blow up; only depth
    // is meaningful then.
    if (std::fabs(clip.w) < 1e-8f) return {0, 0, depth};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * screen.x, (ndc.y + 1) * 0.5f * screen.y, depth};
}

Vector3 Camera::ScreenDirectionOnPlane(const Vector2& screenDirection, const Vector3& point) const {
    const float length = math::Magnitude(screenDirection);
    if (length < 1e-6f) return Vector3(0);
    const Vector2 u = screenDirection / length;
    const Vector3 at = WorldToScreenPoint(point);
    if (at.z > nearClipPlane) {
        // A short stroke keeps the perspective's bend small; a tenth of the screen's height is still
        // many pixels of float precision.
        const float stroke = std::max(1.0f, GetEngine().GetInput().ScreenSize().y * 0.1f);
        const Ray ray = ScreenPointToRay(Vector2(at) + u * stroke);
        if (std::fabs(ray.direction.y) > 1e-6f) {
            const float t = (point.y - ray.origin.y) / ray.direction.y;
            Vector3 along = ray.origin + ray.direction * t - point;
            along.y = 0;
            if (t > 0 && math::SqrMagnitude(along) > 1e-12f) return math::Normalize(along) * length;
        }
    }
    Vector3 right = GetTransform().Right();
    right.y = 0;
    right = math::Normalize(right);
    if (math::SqrMagnitude(right) == 0.0f) return Vector3(0);
    const Vector3 forward = math::Cross(right, math::Up);
    return math::Normalize(right * u.x + forward * u.y) * length;
}

} // namespace engine
