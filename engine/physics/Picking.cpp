/*
 * Casts a ray from the main camera through a pixel, on all layers and out to the far clip plane,
 * and hands the hit over only once it is complete.
 */
#include "engine/physics/Picking.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"

namespace engine {

bool PickScreenPoint(Engine& engine, const Vector2& pixel, RaycastHit& hit) {
    Camera* camera = Camera::Main(engine);
    auto* world = engine.FindModule<PhysicsWorld>();
    if (!camera || !world) return false;
    Ray ray = camera->ScreenPointToRay(pixel);
    RaycastHit found;
    if (!world->Raycast(ray.origin, ray.direction, camera->farClipPlane, ~0u, found, true) || !found.object) return false;
    hit = found;
    return true;
}

} // namespace engine
