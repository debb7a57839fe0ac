/*
 * Keeps the collision matrix, the step count and the stepping flag itself and passes the remaining
 * work to WorldImpl. Simulate is the one call with rules of its own: it turns away unusable step
 * lengths and nested calls before the implementation steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    // Loaded before the implementation is made, which receives this world and can then read a
    // filled matrix. Without a data root every pair keeps colliding.
    if (!engine.Config().dataRoot.empty()) _matrix.Load(engine.Config().dataRoot / "layers.json");
    _impl = std::make_unique<physics_internal::WorldImpl>(*this);
}

// Defined here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares it.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const { return _impl->Gravity(); }
void PhysicsWorld::SetGravity(const Vector3& gravity) { _impl->SetGravity(gravity); }

void PhysicsWorld::Simulate(float dt) {
    // Written as a negation so that NaN is refused too; dt <= 0 would let it through.
    if (!(dt > 0)) return;
    if (_simulating) {
        Log::Error("PhysicsWorld::Simulate called from inside a contact callback; the step is skipped");
        return;
    }
    _simulating = true;
    _impl->Step(dt);
    _simulating = false;
    // Counted after the step, so a contact callback still reads the number of steps finished
    // before this one.
    ++_steps;
}

void PhysicsWorld::SetBroadphaseShortcut(bool on) { _impl->SetBroadphaseShortcut(on); }

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b) { _impl->IgnoreCollision(a, b); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, unsigned layerMask,
                           RaycastHit& hit, bool includeTriggers) const {
    return _impl->Raycast(origin, direction, maxDistance, layerMask, hit, includeTriggers);
}

std::size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, unsigned layerMask, bool includeTriggers,
                                        std::size_t maxResults, std::vector<OverlapHit>& results) const {
    return _impl->OverlapSphere(center, radius, layerMask, includeTriggers, maxResults, results);
}

std::size_t PhysicsWorld::BodyCount() const { return _impl->BodyCount(); }
std::size_t PhysicsWorld::ColliderCount() const { return _impl->ColliderCount(); }
std::size_t PhysicsWorld::ContactCount() const { return _impl->ContactCount(); }

} // namespace engine
