/*
 * Keeps a per-engine list of enabled cameras, from which Main picks, and converts between world
 * space and screen pixels. Both conversions use projection times view, one of them inverted, with
 * pixel y growing upwards.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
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
    // GL looks down -Z; our cameras look down +Z: flip Z (and X, to keep +X to the right).
    Matrix4 flip = glm::scale(Matrix4(1), Vector3(-1, 1, -1));
    return flip * GetTransform().WorldToLocalMatrix();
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

} // namespace engine
